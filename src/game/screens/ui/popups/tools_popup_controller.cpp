/*
 * Refreshes the tools popup on each activation: it tints the background by the saved
 * floor-and-walls step, brings the close button in after a delay, and shows either the opened or
 * the closed object of each slot. SlotOf turns a tool into a slot number, and CheckLists demands
 * lists of exactly kSlotCount entries, because ShowSlot indexes them without a check of its own.
 */
#include "game/screens/ui/popups/tools_popup_controller.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "game/gameplay/flow/levels_settings.h"
#include "game/screens/device/sound_manager.h"
#include "game/screens/economy/upgrade_controller.h"
#include "game/screens/progress/state_persister.h"
#include "game/screens/progress/toolbox.h"
#include "game/screens/ui/btn_scale_script.h"

namespace game {

namespace {

constexpr std::size_t kSlotCount = 5;

// Both pimple tools map to slot 4, so five slots serve the six tools named here. A tool without a
// case ends in the throw rather than in a wrong slot.
std::size_t SlotOf(MakeUpType tool) {
    switch (tool) {
        case MakeUpType::Cutter:
            return 0;
        case MakeUpType::EyeShader:
            return 1;
        case MakeUpType::EyeLiner:
            return 2;
        case MakeUpType::Lipstick:
            return 3;
        case MakeUpType::PimpleEraser:
        case MakeUpType::PimpleCleaner:
            return 4;
    }
    throw engine::ArgumentOutOfRangeError("tool");
}

}  // namespace

void ToolsPopupController::Describe(engine::TypeBuilder<ToolsPopupController>& type) {
    type.Field("_closedTools", &ToolsPopupController::_closedTools).Required();
    type.Field("_openedTools", &ToolsPopupController::_openedTools).Required();
    type.Field("_bgImage", &ToolsPopupController::_bgImage).Required();
    type.Field("_bgColors", &ToolsPopupController::_bgColors).Required();
    type.Field("_closeButton", &ToolsPopupController::_closeButton).Required();
    type.Method("CloseButtonPressed", &ToolsPopupController::CloseButtonPressed);
    type.Check(&ToolsPopupController::CheckLists);
}

void ToolsPopupController::CheckLists() const {
    UpgradeController::RequireColorPerStep(*this, _bgColors);
    if (_closedTools.size() != kSlotCount || _openedTools.size() != kSlotCount) {
        throw engine::DataError("there must be five closed and five opened tools");
    }
}

void ToolsPopupController::OnActivated() {
    _bgImage->SetColor(_bgColors[SavedStep(UpgradeType::FloorAndWalls, _bgColors.size())]);
    _closeButton->Disappear({}, true);
    // Counted in real time, so a changed or stopped game clock does not hold the button back.
    CallAfter(0.3, [this] { _closeButton->Appear(); }, engine::TimeBase::Real);
    UpdateToolsVisibility();
}

void ToolsPopupController::UpdateToolsVisibility() {
    // Closing every slot first makes the result depend only on the current list. If both pimple
    // tools are open, slot 4 is simply opened twice.
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
        ShowSlot(slot, false);
    }
    for (const MakeUpType tool : Progress().OpenedInstruments()) {
        ShowSlot(SlotOf(tool), true);
    }
}

void ToolsPopupController::CloseButtonPressed() {
    Sounds().PlayButtonSound();
    _closeButton->Disappear();
    Hide();
}

void ToolsPopupController::ShowSlot(std::size_t slot, bool isOpened) {
    _openedTools[slot]->SetActive(isOpened);
    _closedTools[slot]->SetActive(!isOpened);
}

}  // namespace game
