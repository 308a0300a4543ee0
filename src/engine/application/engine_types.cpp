/*
 * Enters the engine's own components and settings in the type registry, through which they are
 * found by name. The `Application` constructor calls this before it builds any system, so the
 * names are known by the time something loads.
 */
#include "engine/application/engine_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/project_settings.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/platform/remote_settings.h"
#include "engine/platform/service_addresses.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/fog.h"
#include "engine/render/level_of_detail.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/row.h"
#include "engine/ui/text.h"

namespace engine {

void RegisterEngineTypes() {
    // A new engine type has to join one of these lists to be found by name.
    TypeRegistry::Add<Button, Canvas, EventTrigger, Image, RawImage, RectTransform, Row, Text, Toggle>();
    TypeRegistry::Add<Camera, Fog, LevelOfDetail, MeshRenderer, ParticleSystem, SpriteRenderer>();
    TypeRegistry::Add<AudioSource, RemoteSettings, ServiceAddresses>();
    TypeRegistry::Add<Animator, ClipPlayer, MeshCollider, SphereCollider>();
    // `LoadAllSettings` looks up the type by the settings file's name and throws if it is not
    // registered.
    TypeRegistry::Add<ProjectSettings>();
}

}  // namespace engine
