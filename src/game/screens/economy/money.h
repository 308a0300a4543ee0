#pragma once

#include <string>

#include "engine/math/scalar.h"

namespace game {

/// Stops at the ends of the integer range instead of wrapping round.
inline int AddCoins(int balance, int amount) {
    return engine::TruncateToInt(static_cast<double>(balance) + amount);
}

/// As in "$150".
inline std::string PriceText(int coins) {
    return "$" + std::to_string(coins);
}

}  // namespace game
