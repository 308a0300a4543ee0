/*
 * Maps each upgrade group to its getter and setter in `StatePersister`, so that callers can handle
 * a group as a value. Loading and saving both go through `PropertyOf`, which keeps the two on the
 * same saved entry.
 */
#include "game/screens/economy/upgrade_type.h"

#include "game/screens/progress/state_persister.h"
#include "game/screens/progress/toolbox.h"

namespace game {
namespace {

struct SavedProperty {
    int (StatePersister::*get)() const;
    void (StatePersister::*set)(int);
};

SavedProperty PropertyOf(UpgradeType upgradeType) {
    using Saved = StatePersister;
    // There is no default case, so a compiler can warn when a new group lacks one; a value outside
    // the enum reaches the throw below.
    switch (upgradeType) {
        case UpgradeType::Tables:
            return {&Saved::UpgradeTablesIndex, &Saved::SetUpgradeTablesIndex};
        case UpgradeType::FloorAndWalls:
            return {&Saved::UpgradeFloorAndWallsIndex, &Saved::SetUpgradeFloorAndWallsIndex};
        case UpgradeType::RelaxPlace:
            return {&Saved::UpgradeRelaxPlaceIndex, &Saved::SetUpgradeRelaxPlaceIndex};
        case UpgradeType::Cupboard:
            return {&Saved::UpgradeCupboardIndex, &Saved::SetUpgradeCupboardIndex};
        case UpgradeType::Light:
            return {&Saved::UpgradeLightIndex, &Saved::SetUpgradeLightIndex};
    }
    throw engine::ArgumentOutOfRangeError("upgradeType");
}

}  // namespace

void DescribeEnum(engine::TypeBuilder<UpgradeType>& type) {
    type.Values({{"Tables", UpgradeType::Tables},
                 {"FloorAndWalls", UpgradeType::FloorAndWalls},
                 {"RelaxPlace", UpgradeType::RelaxPlace},
                 {"Cupboard", UpgradeType::Cupboard},
                 {"Light", UpgradeType::Light}});
}

int SavedLevel(UpgradeType upgradeType) {
    return std::max((Progress().*PropertyOf(upgradeType).get)(), 0);
}

void SaveLevel(UpgradeType upgradeType, int level) {
    (Progress().*PropertyOf(upgradeType).set)(level);
}

std::size_t SavedStep(UpgradeType upgradeType, std::size_t count) {
    // The last entry serves all higher levels: with a count of 4, level 2 gives 2 and level 7
    // gives 3. `count` must be at least 1, because 0 - 1 wraps to the largest size_t.
    return std::min(static_cast<std::size_t>(SavedLevel(upgradeType)), count - 1);
}

}  // namespace game
