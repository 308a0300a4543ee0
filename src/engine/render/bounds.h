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
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    bool IsEmpty() const { return min.x > max.x; }
    Vector3 Centre() const { return (min + max) / 2.0f; }
    Vector3 HalfSize() const { return (max - min) / 2.0f; }

    /// The box along the axes that holds this one as the matrix moves it.
    Bounds Moved(const Matrix4& matrix) const {
        const Vector3 centre = matrix * Vector4(Centre(), 1.0f);
        const Vector3 half = HalfSize();
        const Vector3 reach = glm::abs(Vector3(matrix[0])) * half.x + glm::abs(Vector3(matrix[1])) * half.y +
                              glm::abs(Vector3(matrix[2])) * half.z;
        return {.min = centre - reach, .max = centre + reach};
    }

    Vector3 min{std::numeric_limits<float>::max()};
    Vector3 max{std::numeric_limits<float>::lowest()};
};

}  // namespace engine
