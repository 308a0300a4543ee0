/*
 * Supplies the scene's fog: the one activated last, as `Rendering` holds it, or else the first
 * that a search of the scene finds.
 */
#include "engine/render/fog.h"

#include "engine/render/rendering.h"
#include "engine/scene/scene.h"

namespace engine {

void Fog::Describe(TypeBuilder<Fog>& type) {
    type.Field("color", &Fog::_color);
    type.Field("density", &Fog::_density).Range(0, 10);
}

Fog* Fog::OfScene() {
    const Ref<Fog>& activated = Rendering::Current().fog;
    return activated ? activated.Get() : Scene::FindFirst<Fog>();
}

void Fog::OnActivated() {
    Rendering::Current().fog = this;
}

}  // namespace engine
