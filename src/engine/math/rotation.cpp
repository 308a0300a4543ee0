/*
 * Builds rotations from Euler angles, an axis or a direction, and measures and blends them. Angles
 * are degrees at the interface and radians inside. `RotateTowards` relies on `Angle` to tell when
 * the target is within reach.
 */
#include "engine/math/rotation.h"

namespace engine {
namespace {

float ToPositiveDegrees(float radians) {
    constexpr float kRounding = 1e-4f;
    const float degrees = glm::degrees(radians);
    // -30 becomes 330, but a rounding error such as -0.00005 becomes 0 and not nearly 360.
    return degrees < -kRounding ? degrees + 360.0f : std::max(degrees, 0.0f);
}

}  // namespace

Quaternion FromEuler(Vector3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    // The Z column holds the turned forward axis, whose horizontal length is the cosine of the
    // pitch. It is never negative, so pitch stays within 90 degrees of level.
    const float cosPitch = std::hypot(axes[2].x, axes[2].z);
    const float pitch = std::atan2(-axes[2].y, cosPitch);
    // Looking straight up or down, yaw and roll turn about the same axis; all of it is called yaw.
    const bool isLocked = cosPitch < 1e-4f;
    const float yaw = isLocked ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    const float roll = isLocked ? 0.0f : std::atan2(axes[0].y, axes[1].y);
    return {ToPositiveDegrees(pitch), ToPositiveDegrees(yaw), ToPositiveDegrees(roll)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    if (Approximately(forward, Vector3{})) {
        return kNoRotation;
    }
    const Vector3 z = glm::normalize(forward);
    Vector3 x = glm::cross(up, z);
    if (Approximately(x, Vector3{})) {
        // `up` lies along `forward` here. For a `forward` of +Y this gives +X; near the X axis,
        // `kRight` would fail in the same way, so `kUp` serves.
        x = std::abs(z.x) < 0.9f ? kRight - z * z.x : glm::cross(kUp, z);
    }
    x = glm::normalize(x);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float Angle(Quaternion a, Quaternion b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The cutoff
    // drops angles below about 0.16 degrees and keeps the argument of `acos` within 1.
    const float cosHalf = std::abs(glm::dot(a, b));
    return cosHalf > 1.0f - 1e-6f ? 0.0f : glm::degrees(2.0f * std::acos(cosHalf));
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(LerpUnclamped(from, glm::dot(from, to) < 0.0f ? -to : to, Clamp01(t)));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With `maxDegrees` of 0 or more, the divisor is above 0 here.
    return angle <= maxDegrees ? to : glm::normalize(glm::slerp(from, to, maxDegrees / angle));
}

}  // namespace engine
