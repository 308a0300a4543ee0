/*
 * Registers this layer's types for lookup by name and runs its start-up hooks. Each of the two
 * functions calls its foundation counterpart first, so the layer below is dealt with before this
 * one and a caller needs no separate call for it.
 */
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
#include "sdk/native/device/qk_notification_settings.h"
#include "sdk/native/device/qk_splash_settings.h"
#include "sdk/native/device/qk_texture_manager.h"
#include "sdk/native/playgames/qk_gpgs_settings.h"
#include "sdk/web/abtest/demo/demo_v0.h"
#include "sdk/web/abtest/demo/demo_v1.h"
#include "sdk/web/abtest/demo/demo_v2.h"
#include "sdk/web/privacy/qk_privacy_manager.h"
#include "sdk/web/privacy/qk_privacy_settings.h"

namespace sdk {

// The list is kept by hand: a new type of this layer that has to be found by name must be added to
// one of these calls, and its header included above.
void RegisterSdkTypes() {
    foundation::RegisterFoundationTypes();
    engine::TypeRegistry::Add<QKPrivacySettings, QKNotificationSettings, QKSplashSettings, QKGPGSSettings>();
    engine::TypeRegistry::Add<AbTest::Demo::V0::DemoController, AbTest::Demo::V1::DemoController,
                              AbTest::Demo::V2::DemoController>();
    engine::TypeRegistry::Add<BFVL, BaseAdvertisingManager, QKMoPubManager, QKMoPubSettings, TestMoPub>();
    engine::TypeRegistry::Add<QKAppsflyerManager, QKAppsflyerSettings, TestAppsflyer>();
}

void RunLoadTimeHooks() {
    foundation::RunLoadTimeHooks();
    QKPrivacyManager::DisableEngineAnalyticsOnLoad();
    QKTextureManager::RuntimeInitialize();
}

}  // namespace sdk
