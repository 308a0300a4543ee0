/*
 * Takes the player from the win screen into the next level. Done settles the reward and asks for
 * an interstitial, and the ad's callback advances the saved level and day. Within a day the next
 * level starts at once; on a new day it waits behind a bonus popup, whose closing runs the stored
 * callback.
 */
#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/gameplay/flow/main_game_manager.h"
#include "game/gameplay/props/second_camera_block_controller.h"
#include "game/screens/device/my_debug.h"
#include "game/screens/device/sound_manager.h"
#include "game/screens/progress/state_persister.h"
#include "game/screens/progress/toolbox.h"
#include "game/screens/ui/btn_scale_script.h"
#include "game/screens/ui/day_block_controller.h"
#include "game/screens/ui/popups/day_popup_controller.h"
#include "game/screens/ui/ui_manager.h"
#include "sdk/ads/hub/bfvl.h"

namespace game {
namespace {

constexpr int kSmallestDayBonus = 10;

// Below level 15 the types follow one another and wrap: with four settings, 2 gives 3 and 3 gives
// 0. From level 15 on the current type no longer counts.
int NextDayType(int dayType, int level) {
    constexpr int kFirstLevelOfRandomDays = 15;
    if (level >= kFirstLevelOfRandomDays) {
        return engine::Random::Range(2, 5);
    }
    return dayType < std::ssize(LevelsSettings::Instance().daysSettings) - 1 ? dayType + 1 : 0;
}

/// After an ad, which may end after the flow is gone.
void StartNextLevel() {
    if (MainGameManager* flow = MainGameManager::Instance()) {
        flow->NextLevel();
    }
}

}  // namespace

void UIManager::WinDoneButtonPressed() {
    if (!_win || !_canGetReward) {
        return;
    }
    // However early this comes, the reward is settled before the day can end.
    BookReward();
    PayReward();
    // Emptied only after both calls above have read the reward. From here a second press returns
    // early, and so does a ShowReward or PayReward that was still due.
    _win.reset();
    _winDoneButton->SetInteractive(false);

    Progress().SetUserNotifiedCoin(false);
    CheckActiveCoins.Raise();
    Progress().SetUserNotifiedUpgrade(false);
    Sounds().PlayButtonSound();
    const auto goOn = [this] {
        if (PrepareToStartLevel()) {
            ShowNewDayPopup(StartNextLevel);
        } else {
            StartNextLevel();
        }
    };
    sdk::BFVL::TryShowInterstitial("AfterResult", engine::WhileAlive(this, goOn), false,
                                   sdk::BFVL::AdditionalCheck::AfterResult);
}

bool UIManager::PrepareToStartLevel() {
    StopAllRoutines();
    _rewardAppearance.Kill();
    const bool isNewDay = IncrementDayAndLevel();
    // The counters have moved by now, which StartDayBlock relies on: it reads the day type and the
    // index within the day.
    if (isNewDay) {
        MyDebug::Log(fmt::format("[UI] New day type: {}", Progress().DayTypeIndex()));
    }
    MyDebug::Log(fmt::format("[UI] Level index in Day: {}", Progress().LevelIndexInDayType()));
    SetMoneyState(true);
    StartDayBlock();
    winScreen->SetActive(false);
    _rewardText->Owner().SetActive(false);
    return isNewDay;
}

// Returns true when the day is used up. With three charTypes, index 1 becomes 2 and the day goes
// on; index 2 becomes 3, so the day number rises and the index restarts at 0. The level is raised
// first, so finishing level 14 already draws the type by the rule for 15.
bool UIManager::IncrementDayAndLevel() {
    StatePersister& saved = Progress();
    saved.SetCurrentLevel(saved.CurrentLevel() + 1);
    saved.SetLevelIndexInDayType(saved.LevelIndexInDayType() + 1);
    if (saved.LevelIndexInDayType() < std::ssize(LevelsSettings::Instance().Day(saved.DayTypeIndex()).charTypes)) {
        return false;
    }
    saved.SetCurrentDay(saved.CurrentDay() + 1);
    saved.SetLevelIndexInDayType(0);
    saved.SetDayTypeIndex(NextDayType(saved.DayTypeIndex(), saved.CurrentLevel()));
    return true;
}

void UIManager::StartDayBlock() {
    _dayBlockController->Owner().SetActive(true);
    _dayBlockController->InitWithDay(LevelsSettings::Instance().Day(Progress().DayTypeIndex()));
    _dayBlockController->SwitchToCharIndex(Progress().LevelIndexInDayType(), true);
}

void UIManager::ShowNewDayPopup(engine::Action callback) {
    _showNewDayPopupCallback = std::move(callback);
    _secondCameraController->Owner().SetActive(true);
    _secondCameraController->SwitchToPiggy();
    _dayPopupController->Owner().SetActive(true);

    const float bonus = engine::Random::Range(0.8f, 1.0f) * static_cast<float>(Progress().DayMoney());
    // Day money of 200 and a factor of 0.875 give 175, while 5 gives the minimum of 10. The total
    // is cleared only after it has been read here.
    _dayPopupController->InitWithCoinsAndDay(std::max(engine::TruncateToInt(bonus), kSmallestDayBonus),
                                             Progress().CurrentDay());
    Progress().SetDayMoney(0);
}

void UIManager::OnNewDayPopupClosed() {
    _secondCameraController->Owner().SetActive(false);
    // The member is emptied before the call, so a callback runs once and may itself store a new
    // one.
    if (const engine::Action callback = std::exchange(_showNewDayPopupCallback, {})) {
        callback();
    }
}

}  // namespace game
