#include "foundation/foundation_types.h"

#include "engine/reflect/type_registry.h"
#include "foundation/init/initialization_queue_configuration.h"
#include "foundation/init/sample_services.h"
#include "foundation/scheduler/scheduler.h"

namespace foundation {

void RegisterFoundationTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Add<Scheduler, InitializationQueueConfiguration>();
    TypeRegistry::Add<sample::ServiceA, sample::ServiceB, sample::ServiceAMock, sample::TestInitializationQueue>();
}

}  // namespace foundation
