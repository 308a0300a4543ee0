/*
 * Deals the indices from 0 up to the size by drawing from a pool and removing what was drawn.
 */
#include "game/gameplay/tools/unique_randomizer.h"

#include <numeric>

#include "engine/core/random.h"

namespace game {

int UniqueRandomizer::GetUniqueRandomIndex() {
    // A new round may begin with the index that ended the last one.
    if (uniqueIndexPool.empty()) {
        uniqueIndexPool.resize(static_cast<std::size_t>(dataSourceSize));
        std::iota(uniqueIndexPool.begin(), uniqueIndexPool.end(), 0);
    }
    const int position = engine::Random::IndexIn(uniqueIndexPool);
    const int index = uniqueIndexPool.at(static_cast<std::size_t>(position));
    uniqueIndexPool.erase(uniqueIndexPool.begin() + position);
    return index;
}

}  // namespace game
