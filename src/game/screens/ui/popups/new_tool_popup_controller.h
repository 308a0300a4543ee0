#pragma once

#include "game/screens/ui/popups/common_popup_controller.h"

namespace engine {
class Text;
}

namespace game {

/// Presents a tool that was just unlocked. The level's reward waits for its button.
class NewToolPopupController final : public CommonPopupController {
public:
    static void Describe(engine::TypeBuilder<NewToolPopupController>& type);

    void InitWithToolName(std::string_view toolName);
    void GetItButtonPressed();

private:
    engine::Ref<engine::Text> _toolName;
};

}  // namespace game
