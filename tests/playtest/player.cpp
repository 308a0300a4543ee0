/*
 * Plays whole levels by looking at the screen and doing the most pressing thing on it. A turn of
 * `Play` deals with one thing at most, in a fixed order: a dialog, a popup, Done or Start, then
 * the stage itself. It then looks again, because a press may have changed the screen. The work on
 * the face is left to `_beautician`, which may come back early, so the loops here call it again.
 */
#include "playtest/player.h"

#include <algorithm>
#include <array>

#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/interface.h"
#include "game/gameplay/flow/main_game_manager.h"
#include "game/screens/economy/coin.h"
#include "game/screens/progress/state_persister.h"
#include "game/screens/progress/toolbox.h"
#include "playtest/game_state.h"

namespace playtest {
namespace {

/// What leads on from a popup or a side screen, the most welcome first.
constexpr std::array kWaysOn =
    std::to_array<std::string_view>({"CloseInfo", "TakeTool", "WatchForJewelry", "WatchForBonus", "TakeBonus",
                                     "CloseRateUs", "CloseSettings", "CloseTools", "WinDone", "Back"});
// Purchases stand before videos, so a video is watched when nothing can be bought.
constexpr std::array kUpgradeOffers =
    std::to_array<std::string_view>({"BuyTables", "BuyFloor", "BuyRelaxPlace", "BuyCupboard", "BuyLight", "WatchTables",
                                     "WatchFloor", "WatchRelaxPlace", "WatchCupboard", "WatchLight"});

constexpr double kGlanceSeconds = 0.1;

}  // namespace

void Player::Work(std::optional<float> untilProgress) {
    Patience patience(_run, "a stage to work on");
    const auto isFarEnough = [&] {
        return untilProgress ? game::MainGameManager::Instance()->CurrentStageProgress() >= *untilProgress
                             : FindControl("Done").has_value();
    };
    // The stage is tested first, so the progress is not asked for without one.
    while (!ActiveStage() || !isFarEnough()) {
        patience.Check();
        // The beautician returns at once when the stage is out of reach. Without this frame the
        // clock would then stand still, and the patience would never run out.
        _run.Frame();
        _beautician.Work(untilProgress);
    }
}

void Player::RuinBrows() {
    _run.Await("a brow stage", [] { return ActiveStage() == game::MakeUpType::Cutter; });
    _beautician.RuinBrows();
}

void Player::Play(int levels, bool isCareless) {
    Patience patience(_run, "the game to go on");
    std::optional<std::int64_t> lastLevel;
    for (int stagesWorked = 0;; _run.Pass(kGlanceSeconds)) {
        // Saved progress is read in the game scene alone; elsewhere the level counts as 0.
        const int level = IsGameScene() ? std::max(game::Progress().CurrentLevel(), 0) : 0;
        // A level gained or a stage finished raises the sum and starts the minute anew.
        patience.Check(static_cast<double>(level) + stagesWorked);
        if (AnswerDialog() || !IsGameScene()) {
            continue;
        }
        // Fixed on the first turn in the game scene, when the level is first known. At level 3
        // with 2 levels to play, the goal is 5. The sum is 64 bits wide, so a huge number of
        // levels does not overflow.
        lastLevel = lastLevel.value_or(std::int64_t{level} + levels);
        if (PressAny(kWaysOn)) {
            continue;
        }
        // Has to come before the press below, which would start one level too many.
        if (FindControl("Start") && level >= *lastLevel) {
            return;
        }
        if (PressAny(std::to_array<std::string_view>({"Done", "Start"})) || !ActiveStage()) {
            continue;
        }
        // Ruining stops short of finishing the stage, so the normal work follows.
        if (isCareless && ActiveStage() == game::MakeUpType::Cutter) {
            _beautician.RuinBrows();
        }
        _beautician.Work();
        // Counts a stage only if Done is showing, as the work may have been cut short.
        stagesWorked += FindControl("Done") ? 1 : 0;
    }
}

void Player::Shop() {
    // Longer than an upgrade's animation and the buttons' refresh together.
    constexpr double kQuietSeconds = 2.5;
    // A video that is skipped or fails leaves its offer standing.
    constexpr int kMostPresses = 40;

    _finger.Tap("Upgrades");
    _run.Await("the upgrade room", [] { return FindControl("Back").has_value(); });
    int presses = 0;
    // Ends once nothing could be pressed for the whole quiet time, or after the most presses
    // allowed. Each press starts the quiet time again, after any ad has ended.
    for (double quietSince = _run.Seconds(); _run.Seconds() < quietSince + kQuietSeconds && presses < kMostPresses;) {
        if (PickUpCoin() || PressAny(kUpgradeOffers)) {
            ++presses;
            _run.Pass(0.5);
            _run.Await("the ad to end", [&] { return !_run.Phone().IsAdShowing(); });
            quietSince = _run.Seconds();
        }
        _run.Pass(kGlanceSeconds);
    }
    _finger.Tap("Back");
}

bool Player::PressAny(std::span<const std::string_view> names) {
    const std::vector<engine::ReachableControl> controls = engine::Interface::ReachableControls();
    // The order of `names` decides, not that of the controls on the screen. One touch is made at
    // most, since the list of controls may be out of date after it.
    for (const std::string_view name : names) {
        if (const auto found = std::ranges::find(controls, name, &engine::ReachableControl::name);
            found != controls.end()) {
            _finger.Touch(found->point);
            return true;
        }
    }
    return false;
}

bool Player::AnswerDialog() {
    const desktop::Dialog* dialog = _run.Phone().OpenDialog();
    // The first button is taken for the positive one, so a dialog must have at least one. The
    // label is copied, so it remains even if the press closes the dialog.
    const std::optional<std::string> positive = dialog != nullptr ? dialog->buttons.front().label : std::nullopt;
    return positive && _run.Phone().PressDialogButton(*positive);
}

bool Player::PickUpCoin() {
    for (const game::Coin* coin : engine::Scene::FindAll<game::Coin>()) {
        // A coin scaled to 0.9 or less is passed over and may be picked up on a later look.
        if (coin->GetTransform().LocalScale().x > 0.9f) {
            const engine::Vector3 centre = coin->Owner().Require<engine::SphereCollider>().WorldCenter();
            _finger.Touch(engine::Ref(engine::Camera::Main())->WorldToScreenPoint(centre));
            return true;
        }
    }
    return false;
}

}  // namespace playtest
