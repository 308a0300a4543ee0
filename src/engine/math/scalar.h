#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

/// Not a number gives 0.
constexpr float Clamp01(float value) {
    return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

/// For numbers, vectors and colours.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Drops the fraction, and stops at the ends of the integer range. Not a number gives 0.
inline int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}

}  // namespace engine
