/*
 * Declares a popup that shows each tool slot through a pair of scene objects, one for the opened
 * and one for the closed state.
 */
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "game/screens/ui/popups/common_popup_controller.h"

namespace engine {
class Image;
}

namespace game {

class BtnScaleScript;

/// Shows which tools the player has unlocked.
class ToolsPopupController final : public CommonPopupController {
public:
    static void Describe(engine::TypeBuilder<ToolsPopupController>& type);

    void UpdateToolsVisibility();
    void CloseButtonPressed();

private:
    void OnActivated() override;
    void CheckLists() const;
    void ShowSlot(std::size_t slot, bool isOpened);

    // Runs parallel to _openedTools: the same index means the same slot, so reordering one list
    // requires the same change in the other.
    std::vector<engine::Ref<engine::SceneObject>> _closedTools;
    std::vector<engine::Ref<engine::SceneObject>> _openedTools;
    engine::Ref<engine::Image> _bgImage;
    /// One for each floor-and-walls step.
    std::vector<engine::Color> _bgColors;
    engine::Ref<BtnScaleScript> _closeButton;
};

}  // namespace game
