/*
 * Defines a small integer vector for grid-like arithmetic, with value comparison, text conversion
 * and named constants.
 */
#pragma once

#include <string>

#include "engine/math/vector.h"

namespace foundation {

struct Vector2i {
    // Only declared here, because the struct is still incomplete; the constexpr definitions follow
    // the closing brace.
    static const Vector2i zero, one, left, right, up, down;

    constexpr Vector2i() = default;
    constexpr Vector2i(int xValue, int yValue) : x(xValue), y(yValue) {}
    /// Two numbers with spaces between them; any other count gives zero.
    explicit Vector2i(std::string_view text);

    /// Along the axes.
    static int Distance(Vector2i v1, Vector2i v2) { return std::abs(v1.x - v2.x) + std::abs(v1.y - v2.y); }

    engine::Vector3 ConvertToV3() const { return {x, y, 0}; }
    // Equal vectors give equal hashes, but different ones may share one: (1, 2) and (2, 1) both
    // give 3.
    int GetHashCode() const { return x ^ y; }
    std::string ToString() const { return std::to_string(x) + "  " + std::to_string(y); }

    bool Equals(Vector2i other) const { return *this == other; }
    bool operator==(const Vector2i&) const = default;
    constexpr Vector2i operator+(Vector2i other) const { return {x + other.x, y + other.y}; }

    // The text constructor relies on these zeros when it does not find two parts.
    int x = 0;
    int y = 0;
};

inline constexpr Vector2i Vector2i::zero{0, 0};
inline constexpr Vector2i Vector2i::one{1, 1};
inline constexpr Vector2i Vector2i::left{-1, 0};
inline constexpr Vector2i Vector2i::right{1, 0};
inline constexpr Vector2i Vector2i::up{0, 1};
inline constexpr Vector2i Vector2i::down{0, -1};

}  // namespace foundation
