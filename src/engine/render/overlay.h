#pragma once

#include "engine/render/quad.h"

namespace engine {

class Material;
class Texture;

/// Flat drawing over what the cameras drew, in pixels from the bottom left. Each call is one draw call, made at once;
/// without a graphics context it does nothing.
class Overlay {
public:
    /// `texture` multiplied by the vertices' colours, blended by alpha.
    static void Draw(const Geometry& quads, const Texture& texture);
    /// With the shader, properties and blending of `material`. `texture`, if any, stands in for its "_MainTex".
    static void Draw(const Geometry& quads, const Material& material, const Texture* texture = nullptr);
};

}  // namespace engine
