/*
 * Describes the running game as JSON for the reports. The scene, the dialog and the number of
 * objects are given in any scene, while the saved progress and the stage are added in the game
 * scene alone. Keys keep the order in which they are set.
 */
#include "playtest/game_state.h"

#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/ui/interface.h"
#include "game/gameplay/flow/main_game_manager.h"
#include "game/screens/progress/state_persister.h"
#include "game/screens/progress/toolbox.h"
#include "playtest/report.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

void AddProgress(Json& state) {
    const Json saved = DescribeProgress();
    const std::optional<game::MakeUpType> stage = ActiveStage();
    state["level"] = saved["level"];
    state["day"] = saved["day"];
    state["money"] = saved["money"];
    // The key stays when there is no stage, with null as its value.
    state["stage"] = stage ? Json(engine::NameOf(*stage)) : Json();
    state["progress"] = stage ? Rounded(game::MainGameManager::Instance()->CurrentStageProgress()) : 0.0;
    state["tools"] = saved["tools"];
    state["upgrades"] = saved["upgrades"];
    // Set first, so that a screen without controls gives an empty list and not a missing key.
    state["controls"] = Json::array();
    for (const engine::ReachableControl& control : engine::Interface::ReachableControls()) {
        state["controls"].push_back(control.name);
    }
}

}  // namespace

bool IsGameScene() {
    return engine::Scene::Name() == "game";
}

std::optional<game::MakeUpType> ActiveStage() {
    // The scene is tested first, so the manager is not asked for outside the game scene.
    return IsGameScene() ? game::MainGameManager::Instance()->ActiveStage() : std::nullopt;
}

Json DescribeProgress() {
    const game::StatePersister& saved = game::Progress();
    // The upgrades are a bare list told apart by position alone, so their order has to stay as it
    // is.
    return {
        {"level", saved.CurrentLevel()},
        {"day", saved.CurrentDay()},
        {"money", saved.Money()},
        {"tools", saved.OpenedInstruments()},
        {"upgrades",
         {saved.UpgradeTablesIndex(), saved.UpgradeFloorAndWallsIndex(), saved.UpgradeRelaxPlaceIndex(),
          saved.UpgradeCupboardIndex(), saved.UpgradeLightIndex()}},
    };
}

Json DescribeState(const desktop::Phone& phone) {
    Json state{{"scene", engine::Scene::Name()}};
    if (IsGameScene()) {
        AddProgress(state);
    }
    state["dialog"] = phone.OpenDialog() != nullptr ? Json(phone.OpenDialog()->title) : Json();
    state["objects"] = engine::Scene::ObjectCount();
    return state;
}

}  // namespace playtest
