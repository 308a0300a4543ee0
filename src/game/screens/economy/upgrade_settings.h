#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/singletons/settings_asset_singleton.h"
#include "game/screens/economy/upgrade_type.h"

namespace game {

/// What the salon's upgrades cost.
class UpgradeSettings final : public foundation::SettingsAssetSingleton<UpgradeSettings> {
public:
    /// Each text is a list such as "100,250,600", whose entry i is the price of leaving level i.
    using Prices = std::map<UpgradeType, std::string>;

    static void Describe(engine::TypeBuilder<UpgradeSettings>& type);

    /// The price of the group's next level.
    int GetPrice(UpgradeType upgradeType) const;
    /// Throws `DataError` when the list is missing or holds anything but prices.
    std::vector<int> PriceList(UpgradeType upgradeType) const;

    Prices prices;

private:
    void CheckPrices() const;
};

}  // namespace game
