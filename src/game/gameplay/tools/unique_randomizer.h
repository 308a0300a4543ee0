#pragma once

#include <vector>

namespace game {

/// Random indices that do not repeat until each has come once.
class UniqueRandomizer {
public:
    /// The size must be at least 1.
    explicit UniqueRandomizer(int size) : dataSourceSize(size) {}

    int GetUniqueRandomIndex();

private:
    int dataSourceSize;
    std::vector<int> uniqueIndexPool;
};

}  // namespace game
