#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/service.h"

namespace engine {

/// The game's random numbers. The same seed gives the same numbers on every platform.
class Random final : public Service<Random> {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// From `min` up to but not including `max`; `min` when that range is empty.
    static int Range(int min, int max);
    /// From `min` to `max`, both included.
    static float Range(float min, float max);
    /// From 0 to 1, both included.
    static float Value();

    /// An index into `items`, which must not be empty.
    template <class Items>
    static int IndexIn(const Items& items) {
        return Range(0, static_cast<int>(std::size(items)));
    }

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

}  // namespace engine
