/*
 * Turns pointer input into irritation events for one part of the face, while its tool is active.
 * Pressing and dragging report the side on which the pointer lies from the brush, and letting go
 * or deactivating reports the end.
 */
#include "game/gameplay/tools/positional_irritant.h"

#include "engine/scene/scene_object.h"
#include "game/gameplay/tools/brush_mover.h"
#include "game/gameplay/tools/input_events_dispathcer.h"

namespace game {

void DescribeEnum(engine::TypeBuilder<FacePart>& type) {
    type.Values({{"Eyes", FacePart::Eyes}, {"EyeLine", FacePart::EyeLine}, {"Lips", FacePart::Lips}});
}

void PositionalIrritant::Describe(engine::TypeBuilder<PositionalIrritant>& type) {
    type.Field("affectedFacePart", &PositionalIrritant::affectedFacePart);
}

void PositionalIrritant::SendIrritationEvent(engine::Vector3 destination) {
    // The sign is 1 when the destination lies at a greater x than the brush centre, otherwise -1:
    // centre 0.2 and destination 0.5 give 1, and equal values give -1.
    OnIrritationOccured.Raise(brushIrritant->CenterPointPosition().x < destination.x ? 1 : -1, affectedFacePart);
}

void PositionalIrritant::SendIrritationStoppedEvent() {
    OnIrritationStopped.Raise(affectedFacePart);
}

void PositionalIrritant::OnCreated() {
    brushIrritant = Owner().Require<BrushMover>();
}

void PositionalIrritant::OnActivated() {
    InputEventsDispathcer::OnPointerDownEvent.Subscribe(this, &PositionalIrritant::SendIrritationEvent);
    InputEventsDispathcer::OnDragEvent.Subscribe(this, &PositionalIrritant::SendIrritationEvent);
    InputEventsDispathcer::OnPointerUpEvent.Subscribe(this, &PositionalIrritant::SendIrritationStoppedEvent);
}

void PositionalIrritant::OnDeactivated() {
    // Once unsubscribed, this would miss the pointer being released, so the end is reported here.
    // Listeners may therefore get a stop without a start before it.
    SendIrritationStoppedEvent();
    InputEventsDispathcer::OnPointerDownEvent.Unsubscribe(this, &PositionalIrritant::SendIrritationEvent);
    InputEventsDispathcer::OnDragEvent.Unsubscribe(this, &PositionalIrritant::SendIrritationEvent);
    InputEventsDispathcer::OnPointerUpEvent.Unsubscribe(this, &PositionalIrritant::SendIrritationStoppedEvent);
}

}  // namespace game
