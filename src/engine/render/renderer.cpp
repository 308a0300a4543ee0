/*
 * Keeps active renderers in the list that `Rendering` walks for each view it draws.
 */
#include "engine/render/renderer.h"

#include "engine/render/rendering.h"

namespace engine {

void Renderer::OnActivated() {
    Rendering::Current().renderers.Add(*this);
}

void Renderer::OnDeactivated() {
    Rendering::Current().renderers.Remove(*this);
}

}  // namespace engine
