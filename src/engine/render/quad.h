#pragma once

#include <array>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/vertex.h"

namespace engine {

inline constexpr Rect kWholeTexture{{0.0f, 0.0f}, {1.0f, 1.0f}};

/// The corners of a flat picture, for `Geometry::AddQuad`: `area` of the XY plane, moved by `placement`.
std::array<Vertex, 4> MakeQuad(const Rect& area, const Rect& uv, Color color, const Matrix4& placement = Matrix4(1.0f));

}  // namespace engine
