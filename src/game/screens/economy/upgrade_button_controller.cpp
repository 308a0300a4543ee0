/*
 * Decides whether a group's button asks for coins or for a video, and shows or hides it.
 * RecountUpgrades draws a position among the upgradable groups into static state shared by the
 * buttons; the Refresh calls count it down, and the button that finds it at zero takes the video
 * offer. Groups after the winner skip the draw, so a flag from an earlier round stays with its
 * button until Reset clears it.
 */
#include "game/screens/economy/upgrade_button_controller.h"

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/screens/economy/money.h"
#include "game/screens/economy/upgrade_settings.h"
#include "game/screens/progress/state_persister.h"
#include "game/screens/progress/toolbox.h"
#include "game/screens/ui/btn_scale_script.h"
#include "sdk/ads/hub/bfvl.h"

namespace game {

void UpgradeButtonController::Describe(engine::TypeBuilder<UpgradeButtonController>& type) {
    type.Field("_moneyButton", &UpgradeButtonController::_moneyButton).Required();
    type.Field("_videoButton", &UpgradeButtonController::_videoButton).Required();
    type.Field("_moneyButtonText", &UpgradeButtonController::_moneyButtonText).Required();
    type.Field("_moneyBtnScale", &UpgradeButtonController::_moneyBtnScale).Required();
    type.Field("_videoBtnScale", &UpgradeButtonController::_videoBtnScale).Required();
}

void UpgradeButtonController::RecountUpgrades() {
    VideoUpgradeHasBeenDefined = false;
    const int upgradable = CountAvailableUpgrades(false);
    do {
        // With a single candidate there may be no other number to draw, so repeats are refused
        // only from two groups on; otherwise the loop might not end.
        RandomVideoUpgrade = engine::Random::Range(0, upgradable);
    } while (upgradable > 1 && RandomVideoUpgrade == _prevRandomVideoUpgrade);
    // Kept apart because the refreshes count RandomVideoUpgrade itself down.
    _prevRandomVideoUpgrade = RandomVideoUpgrade;

    // The stored count only rises: after 2, a fall to 1 and a return to 2 leave the notice alone,
    // and 3 clears it again.
    if (const int affordable = CountAvailableUpgrades(true); affordable > _currentUpgradesCount) {
        Progress().SetUserNotifiedUpgrade(false);
        _currentUpgradesCount = affordable;
    }
}

int UpgradeButtonController::CountAvailableUpgrades(bool countActiveOnly) {
    return static_cast<int>(std::ranges::count_if(
        kUpgradeTypes, [&](UpgradeType type) { return IsUpgradeAvailable(type, countActiveOnly); }));
}

bool UpgradeButtonController::IsUpgradeAvailable(UpgradeType type, bool countActiveOnly) {
    // The query comes first because GetPrice throws for a level that has no price. A query without
    // an answer counts as no.
    return CheckUpgrade.Ask(type).value_or(false) &&
           (!countActiveOnly || Progress().Money() >= UpgradeSettings::Instance().GetPrice(type));
}

void UpgradeButtonController::Refresh(UpgradeType upgradeType, bool isUpgradeScreenActive) {
    // The same test as in the recount, so a finished group does not use up a place in the draw.
    if (!IsUpgradeAvailable(upgradeType, false)) {
        return;
    }
    if (!VideoUpgradeHasBeenDefined) {
        TakePartInVideoDraw();
    }
    // While video rewards are switched off, the winner goes on to the coin form. If they are on
    // but no video is ready, the button is hidden instead.
    if (_isThisButtonVideoUpgrade && sdk::BFVL::IsUpgradeRewardEnabled()) {
        SwitchTo(UpgradeButtonType::Video);
        SetShown(sdk::BFVL::IsRewardedVideoAvailable(), isUpgradeScreenActive);
        return;
    }

    SwitchTo(UpgradeButtonType::Money);
    Price = UpgradeSettings::Instance().GetPrice(upgradeType);
    const bool isAffordable = Progress().Money() >= Price;
    if (isAffordable) {
        OnUpgradeAvailable.Raise();
    }
    SetShown(isAffordable, isUpgradeScreenActive);
}

void UpgradeButtonController::TakePartInVideoDraw() {
    // The old value is compared: from a draw of 2, three groups see 2, 1 and 0, and the third
    // wins.
    _isThisButtonVideoUpgrade = RandomVideoUpgrade-- == 0;
    VideoUpgradeHasBeenDefined = VideoUpgradeHasBeenDefined || _isThisButtonVideoUpgrade;
}

void UpgradeButtonController::SwitchTo(UpgradeButtonType type) {
    // Type has already changed here, but _currentBtn still points to the old form, which is the
    // one to disappear.
    if (std::exchange(Type, type) != type) {
        // One form has to go before the other comes. A button that keeps its form keeps still.
        Disappear();
    }
}

void UpgradeButtonController::SetShown(bool isShown, bool isUpgradeScreenActive) {
    if (isShown) {
        Appear(isUpgradeScreenActive);
    } else {
        Disappear();
    }
}

void UpgradeButtonController::Appear(bool isUpgradeScreenActive) {
    if (!isUpgradeScreenActive || (_currentBtn && _currentBtn->IsActive())) {
        return;
    }
    _isEnabled = true;
    Owner().SetActive(true);
    // Needs _isEnabled to be set, and picks the _currentBtn that the next line animates.
    UpdateButtonState();
    _currentBtn->Appear();
}

void UpgradeButtonController::Disappear(engine::Action callback) {
    if (_currentBtn && _currentBtn->IsActive()) {
        _isEnabled = false;
        _currentBtn->Disappear(std::move(callback));
    }
}

void UpgradeButtonController::UpdateButtonState() {
    const bool isVideo = Type == UpgradeButtonType::Video;
    if (!isVideo) {
        _moneyButtonText->SetText(PriceText(Price));
    }
    _videoButton->SetActive(isVideo && _isEnabled);
    _moneyButton->SetActive(!isVideo && _isEnabled);
    _currentBtn = isVideo ? _videoBtnScale : _moneyBtnScale;
}

void UpgradeButtonController::Reset() {
    // Only the video form goes with the offer; a group that showed its price while video rewards are off keeps it.
    if (std::exchange(_isThisButtonVideoUpgrade, false) && Type == UpgradeButtonType::Video) {
        Disappear();
    }
}

}  // namespace game
