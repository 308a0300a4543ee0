/*
 * Opens the popup with one of two fixed messages, chosen by the caller through Show.
 */
#include "game/screens/ui/popups/info_popup_controller.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace game {

void InfoPopupController::Describe(engine::TypeBuilder<InfoPopupController>& type) {
    type.Field("_caption", &InfoPopupController::_caption).Required();
    type.Method("CloseButtonPressed", &InfoPopupController::CloseButtonPressed);
}

void InfoPopupController::Show(Type type) {
    Owner().SetActive(true);
    // Each case returns, so the throw below is reached only by a value without a case, such as one
    // cast from a number.
    switch (type) {
        case Type::NO_INTERNET:
            return _caption->SetText(NoInternetConnection);
        case Type::SOMETHING_WENT_WRONG:
            return _caption->SetText(SomethingWentWrong);
    }
    throw engine::ArgumentOutOfRangeError("type");
}

}  // namespace game
