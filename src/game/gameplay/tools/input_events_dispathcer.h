#pragma once

#include "engine/core/event.h"
#include "engine/math/vector.h"
#include "engine/ui/pointer_listener.h"

namespace engine {
class Camera;
}

namespace game {

/// Turns the finger on the play area into the place in front of the face where the tool should be. Lives on the
/// interface element that covers the play area.
class InputEventsDispathcer final : public engine::PointerListener {
public:
    static void Describe(engine::TypeBuilder<InputEventsDispathcer>& type);

    static inline engine::Event<engine::Vector3> OnPointerDownEvent;
    static inline engine::Event<> OnPointerUpEvent;
    static inline engine::Event<engine::Vector3> OnDragEvent;

    /// The tool's place for a finger at that screen pixel.
    engine::Vector3 DestinationOf(engine::Vector2 pointer) const;

private:
    void OnCreated() override;
    void OnPointerDown() override;
    void OnDrag() override;
    void OnPointerUp() override { OnPointerUpEvent.Raise(); }
    engine::Vector3 GetDestinationPosition() const;

    /// Lifts the tool above the finger, which would hide it.
    float screenHeightPercentOffset = 0.0f;
    float zOffset = 0.0f;

    engine::Ref<engine::Camera> camera;
};

}  // namespace game
