#include "foundation/foundation_types.h"

#include "engine/reflect/type_registry.h"
#include "foundation/scheduler/scheduler.h"

namespace foundation {

void RegisterFoundationTypes() {
    engine::TypeRegistry::Add<Scheduler>();
}

}  // namespace foundation
