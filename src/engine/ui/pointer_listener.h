#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

/// A component that receives the touches on its object's rectangle. The topmost element with a listener, or one that
/// blocks input, takes a touch; nothing behind it hears of it. `Input` tells where the pointer is.
class PointerListener : public Component {
public:
    virtual void OnPointerDown() {}
    /// Every frame in which the pointer that went down here has moved, wherever it is now.
    virtual void OnDrag() {}
    /// The stroke that began here has ended, wherever and however.
    virtual void OnPointerUp() {}
    /// After `OnPointerUp`, if the pointer was let go on the element.
    virtual void OnClick() {}
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
};

/// Passes its object's pointer notifications on to whoever subscribes.
class EventTrigger final : public PointerListener {
public:
    void OnPointerDown() override { pointerDown.Raise(); }
    void OnPointerUp() override { pointerUp.Raise(); }
    void OnPointerExit() override { pointerExit.Raise(); }

    Event<> pointerDown;
    Event<> pointerUp;
    Event<> pointerExit;
};

}  // namespace engine
