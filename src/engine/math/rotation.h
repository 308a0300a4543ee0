#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/vector.h"

namespace engine {

using Quaternion = glm::quat;

inline constexpr Quaternion kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

/// Euler angles are degrees, applied about Z, then X, then Y.
Quaternion FromEuler(Vector3 degrees);
/// Each angle from 0 up to 360.
Vector3 ToEuler(Quaternion rotation);

Quaternion AngleAxis(float degrees, Vector3 axis);

/// Turns +Z to `forward` and +Y as near to `up` as it can. No rotation for a `forward` of no length.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);

/// In degrees; exactly 0 for rotations that differ only by rounding.
float Angle(Quaternion a, Quaternion b);

/// Normalised linear interpolation along the shorter way.
Quaternion Lerp(Quaternion from, Quaternion to, float t);

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

}  // namespace engine
