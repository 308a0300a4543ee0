#pragma once

#include <limits>

#include "engine/math/vector.h"

namespace engine {

/// A box along the axes. It starts empty.
struct Bounds {
    void Include(Vector3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    Vector3 Centre() const { return (min + max) / 2.0f; }

    Vector3 min{std::numeric_limits<float>::max()};
    Vector3 max{std::numeric_limits<float>::lowest()};
};

}  // namespace engine
