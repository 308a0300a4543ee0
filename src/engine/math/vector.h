#pragma once

#include <glm/glm.hpp>

#include "engine/math/scalar.h"

namespace engine {

// GLM leaves a default-initialised vector undefined: write `Vector3 position{};`.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Matrix4 = glm::mat4;

inline constexpr Vector3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};
/// Into the screen: space is left-handed.
inline constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};

/// Equal but for rounding: closer than 0.00001.
template <glm::length_t N>
bool Approximately(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return glm::dot(a - b, a - b) < 1e-10f;
}

/// Goes at most `maxDistance` from `from` towards `to`.
inline Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance ? to : LerpUnclamped(from, to, maxDistance / distance);
}

struct Ray {
    Vector3 At(float distance) const { return origin + direction * distance; }

    Vector3 origin{};
    /// Of length 1.
    Vector3 direction = kForward;
};

}  // namespace engine
