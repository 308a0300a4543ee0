#pragma once

#include <vector>

namespace foundation {

/// Picks from `count` consecutive numbers, never one of the last `stackSize` picks.
class StackRandomizer {
public:
    StackRandomizer(int count, int stackSize) : StackRandomizer(0, count, stackSize) {}
    StackRandomizer(int startValue, int count, int stackSize);

    /// An `ArgumentOutOfRangeError` when there are no numbers.
    int GetRandomIndex();

private:
    std::vector<int> objects;
    /// Oldest first.
    std::vector<int> stack;
    std::vector<int> copyArray;
    int stackSize;
};

}  // namespace foundation
