/*
 * Turns the pointer's state into notifications for the listeners on interface elements.
 * `ProcessInput` lays the elements out, runs one hit test and hands its result first to `Hover`,
 * then to `FollowStroke`. `_hovered` and `_pressed` carry the two targets from frame to frame, so
 * a stroke stays with the object it began on. The static queries also lay out before they test,
 * because the hit test reads the rectangles and clips of `_elements`.
 */
#include "engine/core/guard.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

// The handle is tested again before each component, because a listener may have destroyed the
// object.
void Notify(const Ref<SceneObject>& object, void (PointerListener::*notification)()) {
    // By index: a listener may add components.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        auto* listener = ComponentAs<PointerListener>(object->Components()[i].get());
        if (listener != nullptr && listener->IsActive()) {
            Guarded(listener, [&] { (listener->*notification)(); });
        }
    }
}

bool TakesTouches(const RectTransform& rect) {
    const auto* listener = rect.Owner().Get<PointerListener>();
    return rect.BlocksInput() || (listener != nullptr && listener->IsActive());
}

}  // namespace

bool Interface::HasModalCanvas() {
    return std::ranges::any_of(Current()._canvases, &Canvas::IsModal);
}

SceneObject* Interface::ObjectAt(Vector2 point) {
    Current().LayOut();
    return Current().HitTest(point);
}

std::vector<ReachableControl> Interface::ReachableControls() {
    Interface& self = Current();
    self.LayOut();
    std::vector<ReachableControl> controls;
    for (const Element& element : self._elements) {
        SceneObject& object = element.rect->Owner();
        const auto* button = object.Get<Button>();
        if (button == nullptr || !button->IsActive() || !button->IsInteractable()) {
            continue;
        }
        // Tries the middle of the part left by the clip: bounds from x 0 to 100 cut at 40 are
        // tried at x 20. A button covered at that point is left out, even if its edges are free.
        const Vector2 point = element.rect->ScreenBounds().Intersection(element.clip).Centre();
        if (self.HitTest(point) == &object) {
            controls.push_back({object.Name(), point});
        }
    }
    return controls;
}

void Interface::ProcessInput() {
    Input& input = Input::Current();
    input.BeginFrame(HasModalCanvas());
    LayOut();

    const PointerState& pointer = input.RawPointer();
    // The frame of the release still needs a target, or no click could be recognised. In later
    // frames without a touch the target is null, which ends the hover.
    const Ref<SceneObject> underPointer = pointer.isHeld || pointer.wentUp ? HitTest(pointer.position) : nullptr;
    Hover(underPointer.Get());
    FollowStroke(pointer, underPointer.Get());
    // Stored last, since `FollowStroke` compares with the previous frame's position to notice a
    // drag.
    _lastPointerPosition = pointer.position;
}

SceneObject* Interface::HitTest(Vector2 point) const {
    // An open modal canvas overrides both the disabled input and the buttons of `_gui`.
    if (!HasModalCanvas() && (!_isInputEnabled || _gui.HasButtonAt(point))) {
        return nullptr;
    }
    // Runs from the last element to the first, so the later one wins where two overlap. The index
    // is one too high on purpose: an unsigned count down to 0 would otherwise wrap.
    for (std::size_t i = _elements.size(); i > _firstTouchable; --i) {
        const Element& element = _elements[i - 1];
        if (element.clip.Contains(point) && TakesTouches(*element.rect) && element.rect->ContainsScreenPoint(point)) {
            return &element.rect->Owner();
        }
    }
    return nullptr;
}

void Interface::Hover(SceneObject* object) {
    if (object != _hovered.Get()) {
        // `_hovered` already holds the new object while the old one hears of the exit.
        Notify(std::exchange(_hovered, object), &PointerListener::OnPointerExit);
        Notify(_hovered, &PointerListener::OnPointerEnter);
    }
}

void Interface::FollowStroke(const PointerState& pointer, SceneObject* underPointer) {
    if (pointer.wentDown) {
        // Null when the stroke begins on nothing; the later notifications then reach nobody.
        _pressed = underPointer;
        _isPressModal = HasModalCanvas();
        Notify(_pressed, &PointerListener::OnPointerDown);
        return;
    }
    // A modal canvas that opens during a stroke interrupts it, unless the stroke itself began
    // under one. Such a modal stroke also goes on while input is disabled.
    const bool isInterrupted = pointer.wasCanceled || (!_isPressModal && (HasModalCanvas() || !_isInputEnabled));
    if (!isInterrupted && pointer.position != _lastPointerPosition) {
        Notify(_pressed, &PointerListener::OnDrag);
    }
    if (isInterrupted || pointer.wentUp) {
        // Cleared before the listeners run, so that a stroke interrupted while the finger is still
        // down ends once and sends no more drags.
        const Ref<SceneObject> released = std::exchange(_pressed, nullptr);
        Notify(released, &PointerListener::OnPointerUp);
        if (!isInterrupted && released.Get() == underPointer) {
            Notify(released, &PointerListener::OnClick);
        }
    }
}

}  // namespace engine
