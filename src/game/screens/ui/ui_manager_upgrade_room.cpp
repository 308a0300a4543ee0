/*
 * Runs the upgrade room's part of the menu: entering and leaving it, the notification badge, and
 * buying upgrades with money or a rewarded video. Both ways of buying pass the same press lock,
 * hide the button, check availability again and then raise OnUpgrade. Listeners get a callback
 * that recounts the button states. IsUpgradeScreenActive is the shared flag that tells the badge
 * and the buttons whether the room is open.
 */
#include "engine/scene/scene_object.h"
#include "game/screens/device/sound_manager.h"
#include "game/screens/economy/coins_handler.h"
#include "game/screens/economy/upgrade_button_controller.h"
#include "game/screens/economy/upgrade_settings.h"
#include "game/screens/progress/state_persister.h"
#include "game/screens/progress/toolbox.h"
#include "game/screens/ui/btn_scale_script.h"
#include "game/screens/ui/day_block_controller.h"
#include "game/screens/ui/ui_manager.h"
#include "sdk/ads/hub/bfvl.h"

namespace game {

void UIManager::DescribeUpgradeRoom(engine::TypeBuilder<UIManager>& type) {
    type.Field("_upgradeButton", &UIManager::_upgradeButton).Required();
    type.Field("_upgradeNotificator", &UIManager::_upgradeNotificator).Required();
    type.Field("_backUpgradeButton", &UIManager::_backUpgradeButton).Required();
    type.Field("_upgradeTableButton", &UIManager::_upgradeTableButton).Required();
    // The one field here without Required, so UpgradeUIDeactivate tests it before use. It is also
    // absent from UpgradeButtons, so refreshing and resetting pass it by.
    type.Field("_upgradeWallsButton", &UIManager::_upgradeWallsButton);
    type.Field("_upgradeFloorButton", &UIManager::_upgradeFloorButton).Required();
    type.Field("_upgradeRelaxPlaceButton", &UIManager::_upgradeRelaxPlaceButton).Required();
    type.Field("_upgradeCupboardButton", &UIManager::_upgradeCupboardButton).Required();
    type.Field("_upgradeLightButton", &UIManager::_upgradeLightButton).Required();
    type.Method("UpgradeButtonPressed", &UIManager::UpgradeButtonPressed);
    type.Method("BackUpgradeButtonPressed", &UIManager::BackUpgradeButtonPressed);
    type.Method("UpgradeTablesMoneyPressed", &UIManager::UpgradeTablesMoneyPressed);
    type.Method("UpgradeTablesVideoPressed", &UIManager::UpgradeTablesVideoPressed);
    type.Method("UpgradeFloorMoneyPressed", &UIManager::UpgradeFloorMoneyPressed);
    type.Method("UpgradeFloorVideoPressed", &UIManager::UpgradeFloorVideoPressed);
    type.Method("UpgradeRelaxPlaceMoneyPressed", &UIManager::UpgradeRelaxPlaceMoneyPressed);
    type.Method("UpgradeRelaxPlaceVideoPressed", &UIManager::UpgradeRelaxPlaceVideoPressed);
    type.Method("UpgradeCupboardMoneyPressed", &UIManager::UpgradeCupboardMoneyPressed);
    type.Method("UpgradeCupboardVideoPressed", &UIManager::UpgradeCupboardVideoPressed);
    type.Method("UpgradeLightMoneyPressed", &UIManager::UpgradeLightMoneyPressed);
    type.Method("UpgradeLightVideoPressed", &UIManager::UpgradeLightVideoPressed);
}

void UIManager::UpgradeButtonPressed() {
    if (IsMenuBusy()) {
        return;
    }
    // Entering the room counts as having seen both notices, so neither brings the badge up again
    // until its flag is cleared.
    Progress().SetUserNotifiedUpgrade(true);
    Progress().SetUserNotifiedCoin(true);
    _upgradeButton->Disappear([this] { _upgradeNotificator->Disappear({}, true); });
    Sounds().PlayButtonSound();
    // Set before the event is raised, so listeners already find the room open.
    IsUpgradeScreenActive = true;
    OnUpgradeRoomActivate.Raise();
    _startButton->Disappear();
    // Real time keeps the half second independent of the game's time scale.
    CallAfter(0.5, [this] { _backUpgradeButton->Appear(); }, engine::TimeBase::Real);
    _itemsButton->Disappear();
    _dayBlockController->Owner().SetActive(false);
    _settingsButton->Disappear();
    UpdateMoneyText();
}

void UIManager::BackUpgradeButtonPressed() {
    // Only the coin notice is armed again on leaving. The upgrade notice stays marked as seen
    // until WinDoneButtonPressed clears it.
    Progress().SetUserNotifiedCoin(false);
    Progress().SetUserNotifiedUpgrade(true);
    Sounds().PlayButtonSound();
    UpgradeUIDeactivate();
    // The start offer is handed to the listeners and not called here, so it comes when one of them
    // runs it. The room's buttons and flag are already switched off at that point.
    OnUpgradeRoomDeactivate.Raise(engine::WhileAlive(this, [this] { OfferStart(); }));
    _backUpgradeButton->Disappear();
    _upgradeButton->Appear();
    _itemsButton->Appear();
    _dayBlockController->Owner().SetActive(true);
    ShowSettingsButton();
}

void UIManager::OnUpgradeAvailable() {
    ShowBadgeUnless(Progress().UserNotifiedUpgrade());
}

void UIManager::OnCoinAppeared() {
    ShowBadgeUnless(Progress().UserNotifiedCoin());
}

void UIManager::ShowBadgeUnless(bool wasNotified) {
    if (!wasNotified && !IsUpgradeScreenActive && !_upgradeNotificator->IsShown()) {
        _upgradeNotificator->Appear();
    }
}

// The order must match kUpgradeTypes, because UpgradeRefresh pairs the two by index. A new type
// needs its button at the same position; with too few entries the last pointers would be null.
std::array<UpgradeButtonController*, kUpgradeTypes.size()> UIManager::UpgradeButtons() const {
    return {&*_upgradeTableButton, &*_upgradeFloorButton, &*_upgradeRelaxPlaceButton, &*_upgradeCupboardButton,
            &*_upgradeLightButton};
}

void UIManager::UpgradeRefresh() {
    // Skipped during the half second after an accepted press, while the pressed button is on its
    // way out.
    if (!_canUpgrade) {
        return;
    }
    const auto buttons = UpgradeButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->Refresh(kUpgradeTypes[i], IsUpgradeScreenActive);
    }
}

void UIManager::RecountUpgradesState() {
    for (UpgradeButtonController* button : UpgradeButtons()) {
        button->Reset();
    }
    UpgradeButtonController::RecountUpgrades();
}

void UIManager::UpgradeUIDeactivate() {
    IsUpgradeScreenActive = false;
    for (UpgradeButtonController* button : UpgradeButtons()) {
        button->Disappear();
    }
    if (_upgradeWallsButton) {
        _upgradeWallsButton->Disappear();
    }
}

bool UIManager::AcceptUpgradePress() {
    // The exchange tests and takes the lock in one step. After one accepted press, a press on any
    // of the upgrade buttons is refused for half a second of real time, whether for money or
    // video.
    if (!std::exchange(_canUpgrade, false)) {
        return false;
    }
    Sounds().PlayButtonSound();
    CallAfter(0.5, [this] { _canUpgrade = true; }, engine::TimeBase::Real);
    return true;
}

void UIManager::UpgradeMoney(UpgradeType type, UpgradeButtonController& button) {
    if (!AcceptUpgradePress()) {
        return;
    }
    button.Disappear([this, type] {
        // The button knows the balance and the price only as of its last refresh.
        if (UpgradeButtonController::IsUpgradeAvailable(type, true)) {
            // The price is taken before the upgrade is raised, since the upgrade may change what
            // the next one costs.
            Coins_Handler::Instance->DecreaseMoney(UpgradeSettings::Instance().GetPrice(type));
            RaiseUpgrade(type);
        }
    });
}

void UIManager::UpgradeVideo(UpgradeType type, UpgradeButtonController& button) {
    // The ad flag is tested first, so a press refused because of a pending ad does not use up the
    // press lock.
    if (_isWaitingForAd || !AcceptUpgradePress()) {
        return;
    }
    _isWaitingForAd = true;
    button.Disappear();
    const auto onWatched = [this, type] {
        _isWaitingForAd = false;
        // Money purchases do not look at the ad flag, so the same upgrade may have been bought
        // while the video was pending.
        if (UpgradeButtonController::IsUpgradeAvailable(type, false)) {
            RaiseUpgrade(type);
        }
    };
    // This may run long after the function has returned, so it holds a Ref to the button. The
    // button comes back according to whether the room is open at that moment, not at the press.
    const auto onFailed = [this, button = engine::Ref(button)] {
        _isWaitingForAd = false;
        button->Appear(IsUpgradeScreenActive);
    };
    sdk::BFVL::TryShowRewarded("UpgradeRoom", "Items", engine::WhileAlive(this, onWatched),
                               engine::WhileAlive(this, onFailed));
}

void UIManager::RaiseUpgrade(UpgradeType type) {
    OnUpgrade.Raise(type, engine::WhileAlive(this, [this] { RecountUpgradesState(); }));
}

// The cost is one action's money times one plus the root of the games, with the root part rounded.
// At 10 per action, 9 games cost 10 + 30 = 40 and 2 games cost 10 + 14 = 24. A negative count has
// no real root and must not be passed.
int UIManager::CalcUpgradeCost(int gamesForUpgrade) {
    const int perAction = Progress().MoneyForAction();
    return perAction +
           engine::RoundToInt(std::sqrt(static_cast<float>(gamesForUpgrade)) * static_cast<float>(perAction));
}

}  // namespace game
