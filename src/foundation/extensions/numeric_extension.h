#pragma once

#include <cmath>

#include "engine/math/scalar.h"

namespace foundation::NumericExtension {

/// Unlike `std::clamp`, defined also for limits in the wrong order.
template <class T>
constexpr T Clamp(const T& value, const T& min, const T& max) {
    if (value < min) {
        return min;
    }
    return max < value ? max : value;
}

constexpr bool IsOdd(int value) {
    return (value & 1) != 0;
}

constexpr bool IsEven(int value) {
    return !IsOdd(value);
}

/// Keeps `tail` decimal places and drops the rest.
inline float Cut(float value, int tail) {
    const auto scale = static_cast<float>(std::pow(10.0, tail));
    return static_cast<float>(engine::TruncateToInt(value * scale)) / scale;
}

}  // namespace foundation::NumericExtension
