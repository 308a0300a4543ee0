#include "engine/application/engine_types.h"

#include "engine/assets/project_settings.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/sphere_collider.h"
#include "engine/platform/remote_settings.h"
#include "engine/platform/service_addresses.h"
#include "engine/reflect/type_registry.h"

namespace engine {

void RegisterEngineTypes() {
    TypeRegistry::Add<AudioSource, RemoteSettings, ServiceAddresses>();
    TypeRegistry::Add<ProjectSettings, SphereCollider>();
}

}  // namespace engine
