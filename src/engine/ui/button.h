#pragma once

#include <vector>

#include "engine/scene/binding.h"
#include "engine/ui/pointer_listener.h"

namespace engine {

/// Calls its bindings when its object's rectangle is clicked. One that is not interactable still takes the touch.
class Button : public PointerListener {
public:
    static void Describe(TypeBuilder<Button>& type);

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    void OnClick() final;

    /// Raised after the bindings.
    Event<> clicked;

private:
    virtual void OnPressed() {}

    std::vector<Binding> _onClick;
    bool _isInteractable = true;
};

/// A button that flips between on and off before it calls its bindings.
class Toggle final : public Button {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    /// Calls no binding.
    void SetOn(bool isOn);

private:
    void OnCreated() override { SetOn(_isOn); }
    void OnPressed() override { SetOn(!_isOn); }

    /// Active while the toggle is on.
    Ref<SceneObject> _checkmark;
    bool _isOn = false;
};

}  // namespace engine
