/*
 * Declares one handler per button of the testers' panel and the state for its scrolling, which is
 * advanced once a frame from OnFrame.
 */
#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class BGCloseController;
class MainGameManager;
class UIManager;
class UpgradeController;

/// The testers' panel: coins, levels, clients, the room, and a wipe of everything saved.
class DebugPopupController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DebugPopupController>& type);

    // Rewrites the level and colour labels from their sources; call it after changing either.
    void UpdateSelectors();
    void UpdateUI();

    void AddMoneyPressed();
    void RandomCharPressed();
    void RandomFantCharPressed();
    void LevelLeftPressed() { StepLevel(-1); }
    void LevelRightPressed() { StepLevel(1); }
    void GameBGLeftPressed();
    void GameBGRightPressed();
    void FloorRightPressed();
    void RelaxPlaceRightPressed();
    void CupboardRightPressed();
    void LightsRightPressed();
    void TablesRightPressed();
    void UIOnChecked();
    void ResetPressed();
    void ClosePressed();

private:
    void OnActivated() override;
    void OnFrame() override { CheckSlider(); }

    void CheckSlider();
    void StepLevel(int step);
    void StepRoom(void (UpgradeController::*upgrade)());

    engine::Ref<engine::Text> _levelNumber;
    engine::Ref<engine::Text> _gameBGColor;
    engine::Ref<engine::RectTransform> _scrollableArea;
    // Upper limit of the area's top offset; the lower one is 0.
    float _maxScrollableY = 1430.0f;
    /// The share of the scrolling speed that is left after a frame.
    float _slowage = 0.88f;
    // Share of the speed that is added to the offset in one frame.
    float _velocityKoeff = 0.2f;
    engine::Ref<MainGameManager> _mainGameManager;
    engine::Ref<UIManager> _uiManager;
    engine::Ref<BGCloseController> _bgCloseController;
    engine::Ref<UpgradeController> _upgradeController;
    engine::Ref<engine::Toggle> _uiToggle;

    // Whether the game's interface is to be shown; UpdateUI applies it.
    bool _uiOn = true;
    // True from a press seen by CheckSlider until its release.
    bool _touched = false;
    // Pointer position at the last press or held frame, from which the next movement is measured.
    engine::Vector2 _prevMousePos{};
    double _mouseTapTime = 0.0;
    // Signed, and zero when the area is at rest.
    float _velocity = 0.0f;
};

}  // namespace game
