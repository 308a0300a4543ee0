#include "engine/application/engine_types.h"

#include "engine/assets/project_settings.h"
#include "engine/physics/sphere_collider.h"
#include "engine/reflect/type_registry.h"

namespace engine {

void RegisterEngineTypes() {
    TypeRegistry::Add<ProjectSettings, SphereCollider>();
}

}  // namespace engine
