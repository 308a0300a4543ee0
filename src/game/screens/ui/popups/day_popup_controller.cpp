/*
 * Shows the day's coins counting up and closes the popup through one of three buttons. OnActivated
 * picks between the video offer with its decline button and the free one, while
 * InitWithCoinsAndDay supplies the amount and starts the count. Both paying paths meet in
 * PayAndHide, and TakeAnswer lets only one press through.
 */
#include "game/screens/ui/popups/day_popup_controller.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/screens/device/sound_manager.h"
#include "game/screens/economy/coins_handler.h"
#include "game/screens/economy/money.h"
#include "game/screens/progress/toolbox.h"
#include "sdk/ads/hub/bfvl.h"

namespace game {

namespace {

// Sets visibility and interactability together, which also re-enables a button that a press had
// disabled on an earlier opening.
void Offer(engine::Button& button, bool isOffered) {
    button.Owner().SetActive(isOffered);
    button.SetInteractable(isOffered);
}

}  // namespace

void DayPopupController::Describe(engine::TypeBuilder<DayPopupController>& type) {
    type.Field("_loseItBtnObj", &DayPopupController::_loseItBtnObj).Required();
    type.Field("_getItButton", &DayPopupController::_getItButton).Required();
    type.Field("_getItFreeButton", &DayPopupController::_getItFreeButton).Required();
    type.Field("_coinsText", &DayPopupController::_coinsText).Required();
    type.Field("_caption", &DayPopupController::_caption).Required();
    type.Method("GetItButtonPressed", &DayPopupController::GetItButtonPressed);
    type.Method("GetItFreeButtonPressed", &DayPopupController::GetItFreeButtonPressed);
    type.Method("SkipTipsButtonPressed", &DayPopupController::SkipTipsButtonPressed);
}

void DayPopupController::OnActivated() {
    const bool needsVideo = sdk::BFVL::IsTipsRewardEnabled();
    Offer(*_getItButton, needsVideo);
    Offer(*_getItFreeButton, !needsVideo);
    _loseItBtnObj->SetActive(needsVideo);
}

void DayPopupController::InitWithCoinsAndDay(int coins, int dayNumber) {
    // Shows zero at once, so the text does not keep an earlier amount during the 0.2 second delay.
    _coinsText->SetText(PriceText(0));
    _coins = coins;
    _caption->SetText(fmt::format("DAY {} COMPLETE!", dayNumber));
    CallAfter(0.2, [this] { AnimateCoins(0, _coins); });
}

void DayPopupController::AnimateCoins(int from, int to) {
    // The popup may have been closed during the delay, and then no count is started.
    if (IsActive()) {
        Start(CountUp(from, to));
    }
}

engine::Routine DayPopupController::CountUp(int from, int to) {
    constexpr int kPeriods = 10;
    // Whole division drops the remainder: for 0 to 105 the step is 10, the text runs 0, 10, up to
    // 90, and the line after the loop sets 105. Below 10 coins the step is 0, so the text stays at
    // zero until that last line.
    const int step = (to - from) / kPeriods;
    for (int period = 0; period < kPeriods; ++period) {
        _coinsText->SetText(PriceText(from + period * step));
        Sounds().PlayCashSound();
        co_await engine::WaitSeconds(0.1);
        _coinsText->GetTransform().SetLocalScale(1.05f);
        engine::tween::Scale(_coinsText->GetTransform(), 1.0f, 0.1f);
    }
    _coinsText->SetText(PriceText(to));
}

void DayPopupController::GetItButtonPressed() {
    if (TakeAnswer()) {
        _getItButton->SetInteractable(false);
        // The coins are paid only from the first callback; the second just closes the popup. Since
        // the answer is already taken, further presses do nothing while the video runs.
        sdk::BFVL::TryShowRewarded("DayTipsPopup", "Coins", engine::WhileAlive(this, [this] { PayAndHide(); }),
                                   HideLater());
    }
}

void DayPopupController::GetItFreeButtonPressed() {
    if (TakeAnswer()) {
        _getItFreeButton->SetInteractable(false);
        PayAndHide();
    }
}

void DayPopupController::SkipTipsButtonPressed() {
    if (TakeAnswer()) {
        // Pays nothing and leaves the closing to the callback.
        sdk::BFVL::TryShowInterstitial("SkipTips", HideLater(), false, sdk::BFVL::AdditionalCheck::None);
    }
}

// Pays the amount kept by InitWithCoinsAndDay, which must have run first, as _coins starts at 0.
void DayPopupController::PayAndHide() {
    Coins_Handler::Instance->AddMoney(_coins, 10);
    Hide();
}

}  // namespace game
