/*
 * Draws quads at once through the current device, or does nothing if there is none. Depth is
 * neither tested nor written, so what is drawn later covers what came before.
 */
#include "engine/render/overlay.h"

#include "engine/render/gpu/gpu.h"
#include "engine/render/rendering.h"

namespace engine {

void Overlay::Draw(const Geometry& quads, const Texture& texture) {
    Draw(quads, Rendering::Current().SpriteMaterial(), &texture);
}

void Overlay::Draw(const Geometry& quads, const Material& material, const Texture* texture) {
    if (Gpu::Exists()) {
        const DrawState flat{
            .blend = material.State().blend, .testsDepth = false, .writesDepth = false, .isTwoSided = true};
        Gpu::Current().Draw({&material, texture, flat}, quads);
    }
}

}  // namespace engine
