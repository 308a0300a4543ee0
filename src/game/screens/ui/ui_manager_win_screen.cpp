/*
 * Plays the win screen from the flash to the payout. WinSequence sets the mood, draws the reward
 * once into _win, opens the screen and, unless a newly unlocked tool holds it back, counts likes
 * and shows the reward. The reward is booked into the day's total and paid to the player
 * separately, each guarded by its own flag in _win, because the Done button can settle both before
 * the animation gets there. An empty _win means nothing is left to settle.
 */
#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/extensions/array_extension.h"
#include "game/gameplay/props/second_camera_block_controller.h"
#include "game/screens/device/game_constants.h"
#include "game/screens/device/my_debug.h"
#include "game/screens/device/sound_manager.h"
#include "game/screens/economy/coins_handler.h"
#include "game/screens/economy/money.h"
#include "game/screens/progress/state_persister.h"
#include "game/screens/progress/toolbox.h"
#include "game/screens/ui/bg_close_controller.h"
#include "game/screens/ui/btn_scale_script.h"
#include "game/screens/ui/new_tool_progress_bar_controller.h"
#include "game/screens/ui/popups/new_tool_popup_controller.h"
#include "game/screens/ui/ui_manager.h"
#include "sdk/ads/hub/bfvl.h"

namespace game {
namespace {

namespace tween = engine::tween;
using engine::Random;
using foundation::ArrayExtension::RandomObject;

// Serves as the highest mood, the only unhappy one, and the number of mood pictures.
constexpr int kUnhappyMood = 3;
// Slightly under 1, so a progress fraction that rounding left just short of full still unlocks the
// tool.
constexpr float kUnlockProgress = 0.99f;

// The money earned is divided by the mood, so a higher mood pays less. Six actions at 10 with mood
// 2 and a factor of 0.95 give 60 * 0.95 / 2 = 28.5, cut to 28. The max keeps mood 0 from dividing
// by zero. Two calls can differ, so the result is drawn once and stored.
int DrawReward(int mood, int actionsCount) {
    const float earned = static_cast<float>(actionsCount) * static_cast<float>(Progress().MoneyForAction());
    return engine::TruncateToInt(UIManager::GetRewardKoeff(mood) * earned / static_cast<float>(std::max(mood, 1)));
}

}  // namespace

void UIManager::DescribeWinScreen(engine::TypeBuilder<UIManager>& type) {
    type.Field("winScreen", &UIManager::winScreen).Required();
    type.Field("_winDoneButton", &UIManager::_winDoneButton).Required();
    type.Field("userNameText", &UIManager::userNameText).Required();
    type.Field("userCommentText", &UIManager::userCommentText).Required();
    type.Field("userLikesTxt", &UIManager::userLikesTxt).Required();
    type.Field("_likeEffectTemplate", &UIManager::_likeEffectTemplate).Required();
    type.Field("userNames", &UIManager::userNames).Required();
    type.Field("userGoodComments", &UIManager::userGoodComments).Required();
    type.Field("userBadComments", &UIManager::userBadComments).Required();
    type.Field("_resultGoodIcon", &UIManager::_resultGoodIcon).Required();
    type.Field("_resultBadIcon", &UIManager::_resultBadIcon).Required();
    type.Field("emotionsTextures", &UIManager::emotionsTextures).Required();
    type.Field("_newToolProgressBlock", &UIManager::_newToolProgressBlock).Required();
    type.Field("_newToolComingBlock", &UIManager::_newToolComingBlock).Required();
    type.Field("_newToolProgressBarController", &UIManager::_newToolProgressBarController).Required();
    type.Field("_newToolName", &UIManager::_newToolName).Required();
    type.Field("_rewardText", &UIManager::_rewardText).Required();
    type.Field("_flashImage", &UIManager::_flashImage).Required();
    type.Field("_flashEasing", &UIManager::_flashEasing);
    type.Field("_flashTime", &UIManager::_flashTime);
    type.Field("_flashContinueDelay", &UIManager::_flashContinueDelay);
    type.Method("WinDoneButtonPressed", &UIManager::WinDoneButtonPressed);
    type.Check(&UIManager::CheckMoodPictures);
}

void UIManager::CheckMoodPictures() const {
    // SetWinPopupMoodState indexes the pictures with mood - 1, that is 0 to 2, without a check of
    // its own.
    if (std::ssize(emotionsTextures) != kUnhappyMood) {
        throw engine::DataError("emotionsTextures needs one picture for each of the three moods");
    }
}

void UIManager::ShowWinScreen(int badMoodFactor, int actionsCount) {
    Start(WinSequence(badMoodFactor, actionsCount));
}

engine::Routine UIManager::WinSequence(int mood, int actionsCount) {
    // Each win starts with the reward free; ShowToolProgress clears this again if a tool is
    // unlocked.
    _canGetReward = true;
    SetWinPopupMoodState(mood);
    _bgCloseCtrl->Deactivate();
    co_await engine::WaitSeconds(1.0);

    HideGamePlayScreen();
    co_await Flash();

    // Until this line Done does nothing, as it needs a filled _win. It is therefore set before the
    // button appears.
    _win = Win{.reward = DrawReward(mood, actionsCount)};
    winScreen->SetActive(true);
    _winDoneButton->Appear();
    // The saved level is still the one just played, because it only moves on after Done.
    sdk::BFVL::SendLevelFinish(Progress().CurrentLevel(), "Success", 0);
    ShowToolProgress();
    const auto showMoney = [this] {
        // An early Done has shown it already, and the next level may have hidden it since.
        if (winScreen->IsActiveSelf()) {
            SetMoneyState(true);
        }
    };
    CallAfter(0.5, showMoney, engine::TimeBase::Real);

    // Passes at once unless ShowToolProgress has just unlocked a tool; then the likes and the
    // reward wait until the flag is true again.
    co_await engine::WaitUntil([this] { return _canGetReward; });
    // Started without being awaited, so the likes keep counting while the reward appears.
    Start(CountLikes());
    co_await engine::WaitRealSeconds(0.5);
    ShowReward();
}

engine::Routine UIManager::Flash() {
    Sounds().PlayFlashSound();
    _flashImage->Owner().SetActive(true);
    _flashImage->SetAlpha(1.0f);
    tween::Fade(_flashImage, 0.0f, _flashTime).Ease(_flashEasing).OnComplete([this] {
        _flashImage->Owner().SetActive(false);
    });
    // The fade runs by itself; this wait covers its length plus the extra delay, and only then
    // does WinSequence open the win screen.
    co_await engine::WaitSeconds(_flashTime + _flashContinueDelay);
}

void UIManager::ShowToolProgress() {
    const auto [from, to, icon, type] = LevelsSettings::Instance().GetToolProgressByLevel(Progress().CurrentLevel());
    // A negative start value is the sign that no tool is ahead. The "coming" block then replaces
    // the progress bar.
    const bool isToolAhead = from >= 0.0f;
    _newToolProgressBlock->SetActive(isToolAhead);
    _newToolComingBlock->SetActive(!isToolAhead);
    if (!isToolAhead) {
        return;
    }
    _newToolProgressBarController->AnimateCapProcentProgress(from, to, icon, {});
    _newToolName->SetText(GetToolNameByType(type));
    // A bar going from 0.5 to 0.75 only animates; one that reaches 1.0 unlocks the tool.
    if (to >= kUnlockProgress) {
        // Clearing the flag holds WinSequence at its wait and makes WinDoneButtonPressed ignore
        // presses.
        _canGetReward = false;
        _winDoneButton->SetInteractive(false);
        // Recorded now and not in the delayed call, so the unlock does not depend on the popup
        // coming up.
        Progress().OpenInstrument(type);
        CallAfter(0.9, [this, type] {
            ShowNewToolPopup(type);
            _winDoneButton->SetInteractive(true);
        });
    }
}

engine::Routine UIManager::CountLikes() {
    const engine::Ref pulse = userLikesTxt->Owner().Require<engine::Animator>();
    pulse->SetEnabled(true);
    const int limit = Random::Range(GameConstants::kLikesLimitLow, GameConstants::kLikesLimitHigh);
    // The limit itself is not shown: with 1030 the text runs 1000, 1012, 1024 and stops. A limit
    // of 1000 or less would leave the text as it was.
    for (int likes = 1000; likes < limit; likes += 12) {
        userLikesTxt->SetText(std::to_string(likes));
        co_await engine::WaitSeconds(0.01);
    }
    pulse->SetEnabled(false);
}

void UIManager::ShowReward() {
    // Done may have settled the reward during the half second before this call.
    if (!_win) {
        return;
    }
    // Booked before the animation, while the payment waits for its end. If Done comes in between,
    // it finds the reward booked and only pays it.
    BookReward();
    _rewardText->Owner().SetActive(true);
    _rewardText->SetText(PriceText(_win->reward));
    _rewardText->GetTransform().SetLocalScale(0.0f);
    // The handle is kept so that PrepareToStartLevel can stop the animation when the level changes
    // early.
    _rewardAppearance =
        tween::Scale(_rewardText->GetTransform(), 1.0f, 1.0f).Ease(engine::Ease::OutBounce).OnComplete([this] {
            PayReward();
        });
}

// Adds the reward to the day's total, from which the new-day bonus is worked out. Needs a filled
// _win, which both callers check; a repeated call adds nothing.
void UIManager::BookReward() {
    if (!std::exchange(_win->isBooked, true)) {
        Progress().SetDayMoney(AddCoins(Progress().DayMoney(), _win->reward));
    }
}

void UIManager::PayReward() {
    // Tests _win itself, because the animation's end can reach this after Done has emptied it. The
    // flag keeps Done and the animation from both paying.
    if (_win && !std::exchange(_win->isPaid, true)) {
        AddedMoneyAfterRound(_win->reward);
    }
}

void UIManager::AddedMoneyAfterRound(int count) {
    Coins_Handler::Instance->AddMoney(count, 10, _rewardText->GetTransform().Position());
}

int UIManager::SetWinPopupMoodState(int mood) {
    // Mood 0 becomes 1 and 7 becomes 3, which keeps the picture index below in range.
    mood = std::clamp(mood, 1, kUnhappyMood);
    MyDebug::Log(fmt::format("[UIManager] Mood - {}", mood));
    const bool isHappy = mood < kUnhappyMood;
    userNameText->SetText(RandomObject(userNames));
    userCommentText->SetText(RandomObject(isHappy ? userGoodComments : userBadComments));
    _resultGoodIcon->SetActive(isHappy);
    _resultBadIcon->SetActive(!isHappy);
    _likeEffectTemplate->Require<engine::ParticleSystem>().material->SetMainTexture(
        emotionsTextures[static_cast<std::size_t>(mood - 1)]);
    return mood;
}

// This factor comes on top of DrawReward's division by the mood. Together mood 1 pays 1 to 1.1 of
// the money earned, mood 2 pays 0.45 to 0.5, and mood 3 about 0.27 to 0.33. Other moods get a
// plain 1, so only the division affects them.
float UIManager::GetRewardKoeff(int mood) {
    switch (mood) {
        case 1:
            return Random::Range(1.0f, 1.1f);
        case 2:
            return Random::Range(0.9f, 1.0f);
        case 3:
            return Random::Range(0.8f, 1.0f);
        default:
            return 1.0f;
    }
}

std::string UIManager::GetToolNameByType(MakeUpType type) {
    switch (type) {
        case MakeUpType::Cutter:
            return "TRIMMER";
        case MakeUpType::Lipstick:
            return "LIPSTICK";
        case MakeUpType::EyeLiner:
            return "EYELINER";
        case MakeUpType::PimpleEraser:
        case MakeUpType::PimpleCleaner:
            return "COSMETIC SURGERY KIT";
        // A type without a case of its own gets this name too, so a new tool needs a case here to
        // be named properly on the win screen and in the popup.
        default:
            return "EYE MAKEUP";
    }
}

void UIManager::ShowNewToolPopup(MakeUpType toolType) {
    Sounds().PlayNewToolSound();
    // The same second camera serves the new-day popup, so each popup selects its own view on
    // opening and switches the camera off on closing.
    _secondCameraController->Owner().SetActive(true);
    _secondCameraController->SwitchToTool(toolType);
    _newToolPopupController->Owner().SetActive(true);
    _newToolPopupController->InitWithToolName(GetToolNameByType(toolType));
}

void UIManager::OnNewToolPopupClosed() {
    _secondCameraController->Owner().SetActive(false);
}

}  // namespace game
