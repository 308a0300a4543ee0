#pragma once

#include <array>

#include "engine/reflect/type_builder.h"

namespace game {

/// A group of the salon's furnishings that is upgraded as one.
enum class UpgradeType { Tables, FloorAndWalls, RelaxPlace, Cupboard, Light };
void DescribeEnum(engine::TypeBuilder<UpgradeType>& type);

inline constexpr std::array kUpgradeTypes{UpgradeType::Tables, UpgradeType::FloorAndWalls, UpgradeType::RelaxPlace,
                                          UpgradeType::Cupboard, UpgradeType::Light};

/// How many steps of the group have been bought; never below 0.
int SavedLevel(UpgradeType upgradeType);
void SaveLevel(UpgradeType upgradeType, int level);

/// The saved level as an index into a list that has `count` entries, one a step.
std::size_t SavedStep(UpgradeType upgradeType, std::size_t count);

}  // namespace game
