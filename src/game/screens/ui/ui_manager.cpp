/*
 * Runs the main menu and level side of the interface: it swaps the two screens, opens popups,
 * shows the balance and passes the player's presses on to MainGameManager. _hasLevelStarted and
 * _isWaitingForAd together block the menu buttons, while _isClientSeated and IsUpgradeScreenActive
 * decide whether Start is offered. A level begins with StartButtonPressed, moves on through
 * DoneButtonPressed and its ad, and the menu opens for presses again with ShowMainScreen. Event
 * handlers are attached only between activation and deactivation.
 */
#include "game/screens/ui/ui_manager.h"

#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/gameplay/character/npc_animations.h"
#include "game/gameplay/flow/main_game_manager.h"
#include "game/gameplay/props/second_camera_block_controller.h"
#include "game/screens/device/sound_manager.h"
#include "game/screens/economy/coin.h"
#include "game/screens/economy/upgrade_button_controller.h"
#include "game/screens/progress/state_persister.h"
#include "game/screens/progress/toolbox.h"
#include "game/screens/ui/bg_close_controller.h"
#include "game/screens/ui/btn_scale_script.h"
#include "game/screens/ui/day_block_controller.h"
#include "game/screens/ui/popups/day_popup_controller.h"
#include "game/screens/ui/popups/jewelry_popup_controller.h"
#include "game/screens/ui/popups/new_tool_popup_controller.h"
#include "game/screens/ui/popups/settings_popup_controller.h"
#include "game/screens/ui/popups/tools_popup_controller.h"
#include "game/screens/ui/tool_progress_bar_controller.h"
#include "sdk/ads/hub/bfvl.h"

namespace game {

using sdk::BFVL;

void UIManager::Describe(engine::TypeBuilder<UIManager>& type) {
    type.Field("mainMenuScreen", &UIManager::mainMenuScreen).Required();
    type.Field("_moneyObject", &UIManager::_moneyObject).Required();
    type.Field("moneyText", &UIManager::moneyText).Required();
    type.Field("_startButton", &UIManager::_startButton).Required();
    type.Field("_settingsButton", &UIManager::_settingsButton).Required();
    type.Field("_itemsButton", &UIManager::_itemsButton).Required();
    type.Field("_dayBlockController", &UIManager::_dayBlockController).Required();
    type.Field("gameplayScreen", &UIManager::gameplayScreen).Required();
    type.Field("_doneButton", &UIManager::_doneButton).Required();
    type.Field("_bgCloseCtrl", &UIManager::_bgCloseCtrl).Required();
    type.Field("_toolProgressBar", &UIManager::_toolProgressBar).Required();
    type.Field("collectMoney", &UIManager::collectMoney).Required();
    type.Field("_alienComingEffectTemplate", &UIManager::_alienComingEffectTemplate).Required();
    type.Field("_secondCameraController", &UIManager::_secondCameraController).Required();
    type.Field("rateUsPopup", &UIManager::rateUsPopup).Required();
    type.Field("_toolsPopupController", &UIManager::_toolsPopupController).Required();
    type.Field("_newToolPopupController", &UIManager::_newToolPopupController).Required();
    type.Field("_jewelryPopupController", &UIManager::_jewelryPopupController).Required();
    type.Field("_settingsPopupController", &UIManager::_settingsPopupController).Required();
    type.Field("_dayPopupController", &UIManager::_dayPopupController).Required();
    type.Method("StartButtonPressed", &UIManager::StartButtonPressed);
    type.Method("DoneButtonPressed", &UIManager::DoneButtonPressed);
    type.Method("RestartStageButtonPressed", &UIManager::RestartStageButtonPressed);
    type.Method("SettingsButtonPressed", &UIManager::SettingsButtonPressed);
    type.Method("ToolsButtonPressed", &UIManager::ToolsButtonPressed);
    DescribeWinScreen(type);
    DescribeUpgradeRoom(type);
    DescribeDebugAds(type);
}

void UIManager::OnCreated() {
    Instance = this;
    UpdateMoneyText();
    StartDayBlock();
    BFVL::TryShowBanner();
}

void UIManager::OnActivated() {
    SetSubscribed(true);
    // Hidden first, so that OfferStart below alone decides whether the button shows after an
    // activation.
    _startButton->Owner().SetActive(false);
    RecountUpgradesState();
    // The handle is kept because OnDeactivated has to cancel the repetition.
    _upgradeRefreshing = CallEvery(0.0, 0.5, [this] { UpgradeRefresh(); });
    // Only after a tester has hidden the interface is the client there already.
    OfferStart();
}

void UIManager::OnDeactivated() {
    SetSubscribed(false);
    _upgradeRefreshing.Cancel();
}

// One list serves both directions, so each handler attached on activation is also detached on
// deactivation. An event handled outside this list would need its own removal.
void UIManager::SetSubscribed(bool isSubscribed) {
    const auto set = [&](engine::Event<>& event, void (UIManager::*handler)()) {
        isSubscribed ? event.Subscribe(this, handler) : event.Unsubscribe(this, handler);
    };
    set(NPCAnimations::OnPersonSatDown, &UIManager::OnPersonSatDown);
    set(Coin::OnCoinAppeared, &UIManager::OnCoinAppeared);
    set(UpgradeButtonController::OnUpgradeAvailable, &UIManager::OnUpgradeAvailable);
    set(JewelryPopupController::OnVideoViewed, &UIManager::OnJewelryVideoViewed);
    set(JewelryPopupController::OnSkipPressed, &UIManager::OnJewelryVideoSkipped);
    set(_toolsPopupController->onHideComplete, &UIManager::OnToolsPopupClosed);
    set(_newToolPopupController->onHideComplete, &UIManager::OnNewToolPopupClosed);
    set(_dayPopupController->onHideComplete, &UIManager::OnNewDayPopupClosed);
}

void UIManager::ShowMainScreen() {
    // Until this is cleared, IsMenuBusy turns away Start, Settings and Tools.
    _hasLevelStarted = false;
    mainMenuScreen->SetActive(true);
    ShowSettingsButton();
    SetMoneyState(true);
}

void UIManager::UpdateToolsForLevel(std::span<const MakeUpType> stages) {
    // The two pimple stages share one slot.
    std::vector<MakeUpType> tools(stages.begin(), stages.end());
    if (const auto cleaner = std::ranges::find(tools, MakeUpType::PimpleCleaner); cleaner != tools.end()) {
        tools.erase(cleaner);
    }
    _toolProgressBar->InitWithTools(tools);
}

// Keeps the strip in step with the list from UpdateToolsForLevel. Stage 0 needs no step because
// InitWithTools already stands on it, and the cleaner needs none because it has no slot. For the
// stages EyeLiner, PimpleEraser, PimpleCleaner and Lipstick the strip has three slots; stages 1
// and 3 advance it, which ends on slot 2, Lipstick.
void UIManager::SwitchToStage(int stageIndex, MakeUpType type) {
    if (stageIndex != 0 && type != MakeUpType::PimpleCleaner) {
        _toolProgressBar->NextStage();
    }
}

// Repeated calls do no harm: a button already shown is not made to appear again, and one whose
// object is inactive is not made to disappear.
void UIManager::SetDoneButton(bool isActive, bool forced) {
    if (isActive && !_doneButton->IsShown()) {
        _doneButton->Appear();
    } else if (!isActive && _doneButton->Owner().IsActiveSelf()) {
        _doneButton->Disappear({}, forced);
    }
}

void UIManager::ShowJewelryPopup(int jewIndex) {
    HideGamePlayScreen();
    _jewelryPopupController->Owner().SetActive(true);
    _jewelryPopupController->InitWithPicIndex(jewIndex);
}

void UIManager::AlienComingAction() {
    // The template itself stays untouched, so the effect can be played again from a new copy.
    engine::Scene::Copy(*_alienComingEffectTemplate);
}

void UIManager::HideGamePlayScreen() {
    gameplayScreen->SetActive(false);
}

void UIManager::StartButtonPressed() {
    if (IsMenuBusy()) {
        return;
    }
    // Set before the button starts to disappear, so a second press during its animation is turned
    // away.
    _hasLevelStarted = true;
    // The seated client is used up by this level; Start is offered again only after the next
    // OnPersonSatDown.
    _isClientSeated = false;
    Sounds().PlayButtonSound();
    _bgCloseCtrl->Activate();
    // The screens change in the button's callback, whereas the first stage is started by this call
    // itself without waiting for it.
    _startButton->Disappear([this] {
        mainMenuScreen->SetActive(false);
        gameplayScreen->SetActive(true);
        SetDoneButton(false, true);
    });
    SetMoneyState(false);
    MainGameManager::Instance()->StartFirstStage();
}

void UIManager::DoneButtonPressed() {
    // The exchange reads the old flag and sets it in one step, so a second press neither asks for
    // another ad nor skips a stage.
    if (std::exchange(_isWaitingForAd, true)) {
        return;
    }
    // It stays so until it appears for the next stage.
    _doneButton->SetInteractive(false);
    Sounds().PlayButtonSound();
    const auto goOn = [this] {
        // If the flag stayed set, Done, Restart and the menu buttons would all remain blocked.
        _isWaitingForAd = false;
        // The ad may end after the flow is gone, as on a quit while it is up.
        if (MainGameManager* flow = MainGameManager::Instance()) {
            flow->GoToNextStage();
        }
    };
    BFVL::TryShowInterstitial("AfterMatch", engine::WhileAlive(this, goOn), false, BFVL::AdditionalCheck::Match);
}

void UIManager::RestartStageButtonPressed() {
    // A restart is dropped while the ad after Done is pending, because the end of that ad moves
    // the flow to the next stage.
    if (!_isWaitingForAd) {
        Sounds().PlayButtonSound();
        MainGameManager::Instance()->RestartStage();
    }
}

void UIManager::SettingsButtonPressed() {
    if (IsMenuBusy()) {
        return;
    }
    // Must come before the ad request: should the callback run within that call, setting the flag
    // afterwards would leave the menu blocked.
    _isWaitingForAd = true;
    Sounds().PlayButtonSound();
    const auto open = [this] {
        _isWaitingForAd = false;
        _settingsPopupController->Owner().SetActive(true);
    };
    BFVL::TryShowInterstitial("OpenSettings", engine::WhileAlive(this, open), false,
                              BFVL::AdditionalCheck::OpenSettings);
}

void UIManager::ToolsButtonPressed() {
    if (IsMenuBusy()) {
        return;
    }
    Sounds().PlayButtonSound();
    // The settings button and the day block make way for the popup; OnToolsPopupClosed brings both
    // back.
    _settingsButton->Disappear();
    _dayBlockController->Owner().SetActive(false);
    _bgCloseCtrl->Activate();
    _toolsPopupController->Owner().SetActive(true);
}

void UIManager::ShowSettingsButton() {
    const auto show = [this] {
        // Tested after the delay, not when the button is asked for, so a tools popup or upgrade
        // room opened in the meantime keeps it away.
        if (!IsUpgradeScreenActive && !_toolsPopupController->Owner().IsActiveSelf()) {
            _settingsButton->Appear();
        }
    };
    CallAfter(0.3, show, engine::TimeBase::Real);
}

void UIManager::SetMoneyState(bool isActive) {
    // Comes before the early return, so the amount is refreshed even when the counter is already
    // visible and does not pop again.
    UpdateMoneyText();
    if (isActive && _moneyObject->IsActiveSelf()) {
        return;
    }
    _moneyObject->SetActive(isActive);
    _moneyObject->GetTransform().SetLocalScale(0.5f);
    // OutBack overshoots full size a little before it settles, which gives the counter its bounce.
    engine::tween::Scale(_moneyObject->GetTransform(), 1.0f, 0.5f).Ease(engine::Ease::OutBack);
}

void UIManager::UpdateMoneyText() {
    ReCalculateMoneyText(Progress().Money());
}

// Changes only the text, not the saved balance; the next UpdateMoneyText shows the saved amount
// again.
void UIManager::ReCalculateMoneyText(int amount) {
    moneyText->SetText(std::to_string(amount));
}

void UIManager::MoneyInstantiating() {
    // Each call makes its own copy, which is removed after 3 seconds, so overlapping effects do
    // not disturb one another.
    engine::Scene::Copy(*collectMoney).DestroyAfter(3.0);
}

void UIManager::OnPersonSatDown() {
    _isClientSeated = true;
    OfferStart();
}

// Called both when a client sits down and on activation, since either may come last. With the
// upgrade room open nothing happens, and the seated flag stays set for a later call.
void UIManager::OfferStart() {
    if (_isClientSeated && !IsUpgradeScreenActive) {
        _startButton->Appear();
    }
}

// Reverses ToolsButtonPressed, with the settings button following after its usual delay.
void UIManager::OnToolsPopupClosed() {
    _dayBlockController->Owner().SetActive(true);
    ShowSettingsButton();
    _bgCloseCtrl->Deactivate();
}

// These two answer a video, which may end after the flow is gone.
void UIManager::OnJewelryVideoViewed() {
    if (MainGameManager* flow = MainGameManager::Instance()) {
        flow->ApplyJewelry();
    }
}

void UIManager::OnJewelryVideoSkipped() {
    if (MainGameManager* flow = MainGameManager::Instance()) {
        flow->SkipJewelry();
    }
}

}  // namespace game
