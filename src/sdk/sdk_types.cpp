#include "sdk/sdk_types.h"

#include "engine/reflect/type_registry.h"
#include "foundation/foundation_types.h"
#include "sdk/web/privacy/qk_privacy_settings.h"

namespace sdk {

void RegisterSdkTypes() {
    foundation::RegisterFoundationTypes();
    engine::TypeRegistry::Add<QKPrivacySettings>();
}

}  // namespace sdk
