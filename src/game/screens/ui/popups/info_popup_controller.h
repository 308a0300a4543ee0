/*
 * Declares a message popup whose texts are fixed here and picked by an enum.
 */
#pragma once

#include "game/screens/ui/popups/common_popup_controller.h"

namespace engine {
class Text;
}

namespace game {

/// Tells the player that something did not work.
class InfoPopupController final : public CommonPopupController {
public:
    // A new value needs its own case in Show, which throws otherwise.
    enum class Type { NO_INTERNET, SOMETHING_WENT_WRONG };

    static constexpr std::string_view NoInternetConnection = "No internet connection";
    static constexpr std::string_view SomethingWentWrong = "Something went wrong";

    static void Describe(engine::TypeBuilder<InfoPopupController>& type);

    void Show(Type type);
    // Needs no TakeAnswer, since Hide ignores repeated calls while closing.
    void CloseButtonPressed() { Hide(); }

private:
    engine::Ref<engine::Text> _caption;
};

}  // namespace game
