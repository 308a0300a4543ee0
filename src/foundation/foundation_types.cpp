/*
 * Gathers the layer's startup work in two calls: one fills the type registry, the other runs the
 * hook that must precede the first scene.
 */
#include "foundation/foundation_types.h"

#include "engine/reflect/type_registry.h"
#include "foundation/assets/guid_mapper.h"
#include "foundation/build/android_setting_utils.h"
#include "foundation/build/gradle_buld_settings.h"
#include "foundation/build/target_settings.h"
#include "foundation/device/custom_gui.h"
#include "foundation/init/initialization_queue_configuration.h"
#include "foundation/init/sample_services.h"
#include "foundation/pool/legacy_pool_manager.h"
#include "foundation/scheduler/scheduler.h"

namespace foundation {

// Must run before an initialization queue is applied from a configuration, since that looks up its
// module classes by name in this registry.
void RegisterFoundationTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Add<Scheduler, CustomGUI, InitializationQueueConfiguration>();
    TypeRegistry::Add<LegacyPoolManager, LegacyObjectPool, PoolableObjectInfo>();
    TypeRegistry::Add<AndroidSettingUtils, GradleBuldSettings, TargetSettings>();
    // Being registered does not run the sample modules; a queue has to list them.
    TypeRegistry::Add<sample::ServiceA, sample::ServiceB, sample::ServiceAMock, sample::TestInitializationQueue>();
}

void RunLoadTimeHooks() {
    GUIDMapper::RuntimeInitialize();
}

}  // namespace foundation
