#pragma once

#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "desktop/phone/phone.h"
#include "game/gameplay/flow/levels_settings.h"

namespace playtest {

bool IsGameScene();
/// None outside a stage, and in the boot scene.
std::optional<game::MakeUpType> ActiveStage();

/// What the `state` step prints.
nlohmann::ordered_json DescribeState(const desktop::Phone& phone);

/// What a player would be sorry to lose. Only in the game scene.
nlohmann::ordered_json DescribeProgress();

}  // namespace playtest
