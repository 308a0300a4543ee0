#pragma once

#include "engine/math/color.h"

namespace engine {

/// What all the draw calls of one camera share.
struct View {
    bool operator==(const View&) const = default;

    Matrix4 worldToView{1.0f};
    Matrix4 projection{1.0f};
    Color fogColor;
    float fogDensity = 0.0f;
};

}  // namespace engine
