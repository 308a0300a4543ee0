/*
 * Draws from the current `Random` service; each draw steps its one shared state, so an added or
 * reordered call changes the numbers that later callers get.
 */
#include "engine/core/random.h"

namespace engine {

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Subtracts in 64 bits, since the span may not fit an int: -2147483648 to 2147483647 gives
    // 4294967295.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Current().Next() % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    // A float holds 24-bit integers exactly, so the largest draw divides to exactly 1.
    constexpr std::uint64_t kLargest = (1U << 24U) - 1;
    return static_cast<float>(Current().Next() & kLargest) / static_cast<float>(kLargest);
}

// SplitMix64: well mixed from the first number on, even for seeds such as 1, 2, 3.
std::uint64_t Random::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31U);
}

}  // namespace engine
