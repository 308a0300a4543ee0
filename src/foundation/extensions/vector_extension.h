/*
 * Provides inline arithmetic for mixing 2D and 3D vectors, and scaling for rectangles. Arguments
 * come by value or const reference, so callers must use the result. The mixed overloads go through
 * the two conversions, which settle what happens to z.
 */
#pragma once

#include "engine/math/rect.h"

namespace foundation::VectorExtension {

using engine::Vector2;
using engine::Vector3;

inline Vector2 ToVector2(Vector3 v3) {
    return v3;
}
inline Vector3 ToVector3(Vector2 v2) {
    // The zero z means that adding or subtracting a 2D vector leaves the z of a 3D one unchanged.
    return {v2, 0.0f};
}

// The result has the type of the first operand.
inline Vector3 Add(Vector3 a, Vector2 b) {
    return a + ToVector3(b);
}
inline Vector2 Add(Vector2 a, Vector3 b) {
    return a + ToVector2(b);
}
inline Vector3 Sub(Vector3 a, Vector2 b) {
    return a - ToVector3(b);
}
inline Vector2 Sub(Vector2 a, Vector3 b) {
    return a - ToVector2(b);
}

inline Vector2 Translate(Vector2 v, float dx, float dy) {
    return v + Vector2(dx, dy);
}
inline Vector3 Translate(Vector2 v, float dx, float dy, float dz) {
    // A 2D vector has no z to move, so dz becomes the z of the result.
    return {Translate(v, dx, dy), dz};
}
inline Vector3 Translate(Vector3 v, float dx, float dy, float dz = 0.0f) {
    return v + Vector3(dx, dy, dz);
}
inline Vector2 Translate(Vector2 v, Vector2 offset) {
    return v + offset;
}
inline Vector3 Translate(Vector3 v, Vector2 offset) {
    return Add(v, offset);
}
inline Vector3 Translate(Vector3 v, Vector3 offset) {
    return v + offset;
}

// Changes its own copy and returns it in the type that came in, so one template serves both
// Vector2 and Vector3.
auto SetX(auto v, float x) {
    v.x = x;
    return v;
}

auto SetY(auto v, float y) {
    v.y = y;
    return v;
}

inline Vector3 SetZ(Vector3 v, float z) {
    return {v.x, v.y, z};
}

auto FlipX(auto v) {
    return SetX(v, -v.x);
}
auto FlipY(auto v) {
    return SetY(v, -v.y);
}
inline Vector3 FlipZ(Vector3 v) {
    return SetZ(v, -v.z);
}

/// Whether every component differs by less than `epsilon`.
template <class Vector>
bool CompareTo(Vector a, Vector b, float epsilon) {
    // The comparison is strict: with an epsilon of 0 even identical vectors do not match.
    return glm::all(glm::lessThan(glm::abs(a - b), Vector(epsilon)));
}

auto Clamp(auto v, float a, float b) {
    return glm::clamp(v, a, b);
}

}  // namespace foundation::VectorExtension

namespace foundation::RectExtension {

// Moves both corners along their lines from the pivot. For a side from 0 to 10, a pivot of 5 and a
// scale of 2, it runs from -5 to 15. An unclamped lerp is needed because scales above 1 lie beyond
// the corner.
inline engine::Rect ScaleSizeBy(const engine::Rect& rect, float scale, engine::Vector2 pivotPoint) {
    return {engine::LerpUnclamped(pivotPoint, rect.min, scale), engine::LerpUnclamped(pivotPoint, rect.max, scale)};
}

inline engine::Rect ScaleSizeBy(const engine::Rect& rect, float scale) {
    return ScaleSizeBy(rect, scale, rect.Centre());
}

}  // namespace foundation::RectExtension
