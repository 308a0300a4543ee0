/*
 * Runs a click in a fixed order, the subclass's own reaction, then the bindings, then the event,
 * so that a toggle has already flipped when its listeners hear of it.
 */
#include "engine/ui/button.h"

#include "engine/scene/scene_object.h"

namespace engine {

void Button::Describe(TypeBuilder<Button>& type) {
    type.Field("onClick", &Button::_onClick);
    type.Field("interactable", &Button::_isInteractable);
}

void Button::OnClick() {
    if (_isInteractable) {
        OnPressed();
        InvokeAll(_onClick);
        clicked.Raise();
    }
}

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Base<Button>();
    type.Field("checkmark", &Toggle::_checkmark);
    type.Field("isOn", &Toggle::_isOn);
}

void Toggle::SetOn(bool isOn) {
    _isOn = isOn;
    if (_checkmark) {
        _checkmark->SetActive(isOn);
    }
}

}  // namespace engine
