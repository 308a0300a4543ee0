/*
 * Lets testers change saved progress and the running game from one popup. Button handlers give a
 * haptic tap first and then act on Progress() or on a referenced controller, and those that move a
 * level, a colour or the room end by rereading the labels in UpdateSelectors. Level buttons share
 * StepLevel and room buttons share StepRoom. The flag _uiOn is copied from the scene when the
 * popup opens, and UpdateUI pushes it back. Independently of the buttons, CheckSlider turns
 * pointer movement into scrolling that runs on after release.
 */
#include "game/screens/ui/debug/debug_popup_controller.h"

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/gameplay/character/outift_changer.h"
#include "game/gameplay/flow/main_game_manager.h"
#include "game/screens/device/taptic_manager.h"
#include "game/screens/economy/money.h"
#include "game/screens/economy/upgrade_controller.h"
#include "game/screens/progress/state_persister.h"
#include "game/screens/progress/toolbox.h"
#include "game/screens/ui/bg_close_controller.h"
#include "game/screens/ui/ui_manager.h"

namespace game {

namespace {

void Click() {
    TapticManager::Impact(TapticImpact::Medium);
}

}  // namespace

void DebugPopupController::Describe(engine::TypeBuilder<DebugPopupController>& type) {
    type.Field("_levelNumber", &DebugPopupController::_levelNumber).Required();
    type.Field("_gameBGColor", &DebugPopupController::_gameBGColor).Required();
    type.Field("_scrollableArea", &DebugPopupController::_scrollableArea).Required();
    // The three scrolling numbers are not marked Required and have defaults in the header.
    type.Field("_maxScrollableY", &DebugPopupController::_maxScrollableY);
    type.Field("_slowage", &DebugPopupController::_slowage);
    type.Field("_velocityKoeff", &DebugPopupController::_velocityKoeff);
    type.Field("_mainGameManager", &DebugPopupController::_mainGameManager).Required();
    type.Field("_uiManager", &DebugPopupController::_uiManager).Required();
    type.Field("_bgCloseController", &DebugPopupController::_bgCloseController).Required();
    type.Field("_upgradeController", &DebugPopupController::_upgradeController).Required();
    type.Field("_uiToggle", &DebugPopupController::_uiToggle).Required();
    type.Method("AddMoneyPressed", &DebugPopupController::AddMoneyPressed);
    type.Method("RandomCharPressed", &DebugPopupController::RandomCharPressed);
    type.Method("RandomFantCharPressed", &DebugPopupController::RandomFantCharPressed);
    type.Method("LevelLeftPressed", &DebugPopupController::LevelLeftPressed);
    type.Method("LevelRightPressed", &DebugPopupController::LevelRightPressed);
    type.Method("GameBGLeftPressed", &DebugPopupController::GameBGLeftPressed);
    type.Method("GameBGRightPressed", &DebugPopupController::GameBGRightPressed);
    type.Method("FloorRightPressed", &DebugPopupController::FloorRightPressed);
    type.Method("RelaxPlaceRightPressed", &DebugPopupController::RelaxPlaceRightPressed);
    type.Method("CupboardRightPressed", &DebugPopupController::CupboardRightPressed);
    type.Method("LightsRightPressed", &DebugPopupController::LightsRightPressed);
    type.Method("TablesRightPressed", &DebugPopupController::TablesRightPressed);
    type.Method("UIOnChecked", &DebugPopupController::UIOnChecked);
    type.Method("ResetPressed", &DebugPopupController::ResetPressed);
    type.Method("ClosePressed", &DebugPopupController::ClosePressed);
}

void DebugPopupController::OnActivated() {
    UpdateSelectors();
    // The flag is read from the object itself, which may have been switched while the popup was
    // closed. UIOnChecked only flips it, so a wrong start would invert the toggle.
    _uiOn = _uiManager->Owner().IsActiveSelf();
    _uiToggle->SetOn(_uiOn);
}

void DebugPopupController::UpdateSelectors() {
    // Levels and colours count from 0 in the code and from 1 on screen, so level 0 reads "Level
    // 1". The 1LL widens the sum, so the largest int does not overflow here.
    _levelNumber->SetText(fmt::format("Level {}", Progress().CurrentLevel() + 1LL));
    _gameBGColor->SetText(fmt::format("Game BG color {}", _bgCloseController->currentColorIndex + 1));
}

void DebugPopupController::UpdateUI() {
    _uiManager->Owner().SetActive(_uiOn);
}

void DebugPopupController::AddMoneyPressed() {
    Click();
    Progress().SetMoney(AddCoins(Progress().Money(), 1000));
    _uiManager->UpdateMoneyView();
}

void DebugPopupController::RandomCharPressed() {
    Click();
    _mainGameManager->outfitChanger->UpdateToRandomOutfit(true);
    _mainGameManager->SwitchToRegularSkin();
}

void DebugPopupController::RandomFantCharPressed() {
    Click();
    _mainGameManager->outfitChanger->UpdateToRandomFantasticOutfit();
    _mainGameManager->SwitchToFantasticSkin();
}

// Moves by `step` levels and restarts the game there. On level 0 a step of -1 gives -1, which
// fails the check, so only the tap is felt and nothing is stored or restarted.
void DebugPopupController::StepLevel(int step) {
    Click();
    if (const int level = Progress().CurrentLevel() + step; level >= 0) {
        Progress().SetCurrentLevel(level);
        _mainGameManager->RestartLevel();
        UpdateSelectors();
    }
}

void DebugPopupController::GameBGLeftPressed() {
    Click();
    _bgCloseController->DownColorIndex();
    UpdateSelectors();
}

void DebugPopupController::GameBGRightPressed() {
    Click();
    _bgCloseController->UpColorIndex();
    UpdateSelectors();
}

// Takes the upgrade as a pointer to member, so that the five room buttons differ only in the
// method they name. Rooms have steps forward only.
void DebugPopupController::StepRoom(void (UpgradeController::*upgrade)()) {
    Click();
    std::invoke(upgrade, *_upgradeController);
    UpdateSelectors();
}

void DebugPopupController::FloorRightPressed() {
    StepRoom(&UpgradeController::UpgradeFloorAndWalls);
}

void DebugPopupController::RelaxPlaceRightPressed() {
    StepRoom(&UpgradeController::UpgradeRelaxPlace);
}

void DebugPopupController::CupboardRightPressed() {
    StepRoom(&UpgradeController::UpgradeCupboard);
}

void DebugPopupController::LightsRightPressed() {
    StepRoom(&UpgradeController::UpgradeLight);
}

void DebugPopupController::TablesRightPressed() {
    StepRoom(&UpgradeController::UpgradeTables);
}

void DebugPopupController::UIOnChecked() {
    Click();
    // Flips the flag without asking the toggle for its value, so the two must start equal, which
    // OnActivated and ResetPressed see to.
    _uiOn = !_uiOn;
    UpdateUI();
}

void DebugPopupController::ResetPressed() {
    Click();
    // Flag and toggle are set together before UpdateUI, so the interface comes back even if it was
    // hidden.
    _uiOn = true;
    _uiToggle->SetOn(true);
    UpdateUI();
    engine::Preferences::DeleteAll();
    engine::Preferences::Save();
    // Comes after the wipe so that the labels are not left with text read before it.
    UpdateSelectors();
}

void DebugPopupController::ClosePressed() {
    Click();
    Owner().SetActive(false);
}

// Runs each frame: takes a speed from the pointer, moves the area by it, then damps it. While the
// pointer is held the speed is replaced every frame, so holding still stops the scrolling; after
// release it only decays.
void DebugPopupController::CheckSlider() {
    using engine::Input;
    const engine::Vector2 pointer = Input::PointerPosition();
    const double now = engine::Time::Now(engine::TimeBase::Real);
    if (Input::PointerWentDown()) {
        _touched = true;
        _prevMousePos = pointer;
        _mouseTapTime = now;
    }
    // With the default factor of 0.2 the 5 cancels out and the area follows the pointer one to
    // one: a move of 10 gives a speed of 50 and a shift of 10.
    if (_touched && Input::IsPointerHeld()) {
        _velocity = (pointer - _prevMousePos).y * 5.0f;
        _prevMousePos = pointer;
    }
    // Clearing the flag here makes a release count only if its press was seen by this method.
    if (Input::PointerWentUp() && std::exchange(_touched, false)) {
        _velocity = (pointer - _prevMousePos).y / static_cast<float>(now - _mouseTapTime);
    }
    // Zero, infinity and NaN all fail this test. It ends idle frames early and keeps a release
    // with no time since the press, which divides by zero, out of the offset.
    if (!std::isnormal(_velocity)) {
        return;
    }

    engine::Vector2 offset = _scrollableArea->OffsetMax();
    // Clamping keeps the offset between 0 and _maxScrollableY, which must not be negative, as
    // std::clamp needs ordered bounds.
    offset.y = std::clamp(offset.y + _velocity * _velocityKoeff, 0.0f, _maxScrollableY);
    _scrollableArea->SetOffsetMax(offset);
    // Damping follows the move, so a speed of 50 shifts the area by 10 in this frame and, once
    // released, 44 shifts it by 8.8 in the next.
    _velocity *= _slowage;
    // Damping alone would only creep towards zero, so a small rest is cut off and the next frame
    // can return early.
    if (std::abs(_velocity) < 0.05f) {
        _velocity = 0.0f;
    }
}

}  // namespace game
