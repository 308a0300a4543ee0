#include "sdk/sdk_types.h"

#include "engine/reflect/type_registry.h"
#include "foundation/foundation_types.h"
#include "sdk/ads/attribution/qk_appsflyer_manager.h"
#include "sdk/ads/attribution/qk_appsflyer_settings.h"
#include "sdk/ads/attribution/test_appsflyer.h"
#include "sdk/ads/hub/bfvl.h"
#include "sdk/ads/manager/base_advertising_manager.h"
#include "sdk/ads/mediation/qk_mo_pub_settings.h"
#include "sdk/ads/mediation/test_mo_pub.h"
#include "sdk/web/privacy/qk_privacy_manager.h"
#include "sdk/web/privacy/qk_privacy_settings.h"

namespace sdk {

void RegisterSdkTypes() {
    foundation::RegisterFoundationTypes();
    engine::TypeRegistry::Add<QKPrivacySettings>();
    engine::TypeRegistry::Add<BFVL, BaseAdvertisingManager, QKMoPubManager, QKMoPubSettings, TestMoPub>();
    engine::TypeRegistry::Add<QKAppsflyerManager, QKAppsflyerSettings, TestAppsflyer>();
}

void RunLoadTimeHooks() {
    foundation::RunLoadTimeHooks();
    QKPrivacyManager::DisableEngineAnalyticsOnLoad();
}

}  // namespace sdk
