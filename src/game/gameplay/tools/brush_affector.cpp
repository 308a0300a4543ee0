/*
 * Runs a tool's effect frame by frame and decides when it may run. The base calls Affect while the
 * pointer is held and spaces out the haptic ticks. The preventer enables that component once the
 * tool has come near the finger's destination, and disables it when the finger lifts. Its own
 * deactivation also tells the brush that it is put away.
 */
#include "game/gameplay/tools/brush_affector.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "game/gameplay/tools/input_events_dispathcer.h"
#include "game/screens/device/taptic_manager.h"

namespace game {

void BrushAffector::VibrationCallback() {
    TapticManager::Impact(TapticImpact::Light);
}

engine::Ray BrushAffector::RayToFace() const {
    return {GetTransform().Position(), engine::kForward};
}

void BrushAffector::OnFrame() {
    // Affect comes before the delay in the condition, so it acts on each held frame and not just
    // on those that tick. The timer starts at the largest float, so the first hit ticks at once;
    // with frames of 0.02 s the next tick can come seven frames later, at 0.14 s.
    if (engine::Input::IsPointerHeld() && Affect() && _timeFromLastTaptic >= kTapticDelay) {
        VibrationCallback();
        _timeFromLastTaptic = 0.0f;
    }
    _timeFromLastTaptic += engine::Time::Delta();
}

void BrushAffectorPreventer::Describe(engine::TypeBuilder<BrushAffectorPreventer>& type) {
    type.Field("distanceFromPointerToBeActive", &BrushAffectorPreventer::distanceFromPointerToBeActive).Range(0, 100);
}

void BrushAffectorPreventer::OnCreated() {
    brush = Owner().Require<BrushAffector>();
    brush->SetEnabled(false);
}

void BrushAffectorPreventer::OnActivated() {
    InputEventsDispathcer::OnPointerDownEvent.Subscribe(this, &BrushAffectorPreventer::OnPointerDown);
    InputEventsDispathcer::OnDragEvent.Subscribe(this, &BrushAffectorPreventer::OnPointerDown);
    InputEventsDispathcer::OnPointerUpEvent.Subscribe(this, &BrushAffectorPreventer::OnPointerUp);
}

void BrushAffectorPreventer::OnDeactivated() {
    InputEventsDispathcer::OnPointerDownEvent.Unsubscribe(this, &BrushAffectorPreventer::OnPointerDown);
    InputEventsDispathcer::OnDragEvent.Unsubscribe(this, &BrushAffectorPreventer::OnPointerDown);
    InputEventsDispathcer::OnPointerUpEvent.Unsubscribe(this, &BrushAffectorPreventer::OnPointerUp);
    // Counts as a lift, since the real one would no longer be heard here.
    OnPointerUp();
    brush->OnPutAway();
}

// A drag does not switch the brush off, so once enabled it stays on until the lift.
void BrushAffectorPreventer::OnPointerDown(engine::Vector3 destination) {
    waitRoutine = Start(EnableOnArrival(destination));
}

void BrushAffectorPreventer::OnPointerUp() {
    waitRoutine.Stop();
    brush->SetEnabled(false);
}

engine::Routine BrushAffectorPreventer::EnableOnArrival(engine::Vector3 destination) {
    co_await engine::WaitUntil(
        [&] { return glm::distance(GetTransform().Position(), destination) <= distanceFromPointerToBeActive; });
    brush->SetEnabled(true);
}

}  // namespace game
