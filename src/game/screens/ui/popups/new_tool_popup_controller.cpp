/*
 * Names the new tool and, on the button press, lets UIManager go on to the reward before closing.
 */
#include "game/screens/ui/popups/new_tool_popup_controller.h"

#include "engine/ui/text.h"
#include "game/screens/device/sound_manager.h"
#include "game/screens/progress/toolbox.h"
#include "game/screens/ui/ui_manager.h"

namespace game {

void NewToolPopupController::Describe(engine::TypeBuilder<NewToolPopupController>& type) {
    type.Field("_toolName", &NewToolPopupController::_toolName).Required();
    type.Method("GetItButtonPressed", &NewToolPopupController::GetItButtonPressed);
}

void NewToolPopupController::InitWithToolName(std::string_view toolName) {
    _toolName->SetText(toolName);
}

void NewToolPopupController::GetItButtonPressed() {
    // Only the first press passes, so the reward is allowed once per opening.
    if (TakeAnswer()) {
        // The release does not wait for the closing animation.
        UIManager::Instance->AllowGettingReward();
        Sounds().PlayButtonSound();
        Hide();
    }
}

}  // namespace game
