/*
 * Converts the pointer's position into a place in the world and raises it to the tools' movers and
 * preventers. Press and drag carry that place, while a lift carries nothing.
 */
#include "game/gameplay/tools/input_events_dispathcer.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace game {

void InputEventsDispathcer::Describe(engine::TypeBuilder<InputEventsDispathcer>& type) {
    type.Field("screenHeightPercentOffset", &InputEventsDispathcer::screenHeightPercentOffset).Range(-1, 1);
    type.Field("zOffset", &InputEventsDispathcer::zOffset);
}

void InputEventsDispathcer::OnCreated() {
    camera = engine::Camera::Main();
}

// The place is worked out only for someone who listens.
void InputEventsDispathcer::OnPointerDown() {
    if (OnPointerDownEvent.HasSubscribers()) {
        OnPointerDownEvent.Raise(GetDestinationPosition());
    }
}

void InputEventsDispathcer::OnDrag() {
    if (OnDragEvent.HasSubscribers()) {
        OnDragEvent.Raise(GetDestinationPosition());
    }
}

engine::Vector3 InputEventsDispathcer::GetDestinationPosition() const {
    return DestinationOf(engine::Input::PointerPosition());
}

engine::Vector3 InputEventsDispathcer::DestinationOf(engine::Vector2 pointer) const {
    // The offset is a share of the screen's height: 0.1 on a screen 2000 pixels high moves the
    // point by 200.
    pointer.y += screenHeightPercentOffset * static_cast<float>(engine::Screen::Height());
    // The pointer goes in with depth 0, so zOffset sets how far forward of that point the tool
    // sits.
    return camera->ScreenToWorldPoint({pointer, 0.0f}) + engine::kForward * zOffset;
}

}  // namespace game
