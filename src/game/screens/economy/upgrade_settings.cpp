/*
 * Keeps each group's prices as comma-separated text and parses it anew at every request, so the
 * check and the game reject bad entries through the same code.
 */
#include "game/screens/economy/upgrade_settings.h"

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "foundation/extensions/number_text.h"
#include "foundation/extensions/string_extension.h"

namespace game {

void UpgradeSettings::Describe(engine::TypeBuilder<UpgradeSettings>& type) {
    type.Field("prices", &UpgradeSettings::prices);
    type.Check(&UpgradeSettings::CheckPrices);
}

int UpgradeSettings::GetPrice(UpgradeType upgradeType) const {
    const int level = SavedLevel(upgradeType);
    // The price at the current level pays for the next step: with "100,250", level 1 costs 250 and
    // level 2 throws, so the group must have a step left.
    return PriceList(upgradeType).at(static_cast<std::size_t>(level));
}

std::vector<int> UpgradeSettings::PriceList(UpgradeType upgradeType) const {
    const auto found = prices.find(upgradeType);
    if (found == prices.end()) {
        throw engine::DataError(fmt::format("there are no prices for {}", engine::NameOf(upgradeType)));
    }
    std::vector<int> list;
    for (const std::string& entry : foundation::StringExtension::Split(found->second, ',')) {
        const std::optional<int> price = foundation::ParseNumber<int>(entry);
        // Zero is a valid price.
        if (!price || *price < 0) {
            throw engine::DataError(
                fmt::format("\"{}\" in the prices of {} is not a price", entry, engine::NameOf(upgradeType)));
        }
        list.push_back(*price);
    }
    return list;
}

void UpgradeSettings::CheckPrices() const {
    for (const UpgradeType upgradeType : kUpgradeTypes) {
        // Called only for its exceptions; the list itself is dropped.
        PriceList(upgradeType);
    }
}

}  // namespace game
