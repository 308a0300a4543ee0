/*
 * Makes the corners in order around the edge, starting at the minimum, with a weight of 0 or 1 per
 * axis that picks both position and uv.
 */
#include "engine/render/quad.h"

namespace engine {

std::array<Vertex, 4> MakeQuad(const Rect& area, const Rect& uv, Color color, const Matrix4& placement) {
    const auto corner = [&](Vector2 which) {
        return Vertex{
            .position = placement * Vector4(glm::mix(area.min, area.max, which), 0.0f, 1.0f),
            .color = color.ToVector(),
            .uv = glm::mix(uv.min, uv.max, which),
        };
    };
    return {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
}

}  // namespace engine
