/*
 * Moves a tool between its rest pose and the finger. Pointer events set a target and a flag;
 * OnFrame eases the tool to the target while the flag is set, and ReturnToRest brings it home
 * afterwards. Both write the same position and rotation, so they must not run together: OnDrag
 * stops the routine, and LetGo clears the flag before it starts the routine.
 */
#include "game/gameplay/tools/brush_mover.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "game/gameplay/tools/input_events_dispathcer.h"

namespace game {

using engine::Vector3;

void BrushMover::Describe(engine::TypeBuilder<BrushMover>& type) {
    type.Field("cuterInstrument", &BrushMover::cuterInstrument).Required();
    type.Field("instrumentMeshRenderer", &BrushMover::instrumentMeshRenderer).Required();
    type.Field("centerPoint", &BrushMover::centerPoint).Required();
}

Vector3 BrushMover::CenterPointPosition() const {
    return centerPoint->Position();
}

void BrushMover::OnCreated() {
    // Taken before the tool has moved, and in the parent's space, so the tool comes home correctly
    // even if its parent has moved.
    restPosition = GetTransform().LocalPosition();
    startRotation = cuterInstrument->Rotation();
    targetPosition = restPosition;
}

void BrushMover::OnActivated() {
    // Clears a press left over from an earlier activation and sends a displaced tool home.
    LetGo();
    InputEventsDispathcer::OnPointerDownEvent.Subscribe(this, &BrushMover::OnPointerDown);
    InputEventsDispathcer::OnPointerUpEvent.Subscribe(this, &BrushMover::OnPointerUp);
    InputEventsDispathcer::OnDragEvent.Subscribe(this, &BrushMover::OnDrag);
}

void BrushMover::OnDeactivated() {
    InputEventsDispathcer::OnPointerDownEvent.Unsubscribe(this, &BrushMover::OnPointerDown);
    InputEventsDispathcer::OnPointerUpEvent.Unsubscribe(this, &BrushMover::OnPointerUp);
    InputEventsDispathcer::OnDragEvent.Unsubscribe(this, &BrushMover::OnDrag);
}

void BrushMover::OnFrame() {
    if (!isPointerOnScreen) {
        return;
    }
    engine::Transform& tool = GetTransform();
    // Covers a share of the remaining way per frame: at 60 frames a second 15/60 is a quarter, so
    // 1 unit shrinks to 0.75 and then to 0.5625.
    tool.SetPosition(engine::Lerp(tool.Position(), targetPosition, engine::Time::Delta() * kBrushMoveSpeedFactor));

    // Depth is dropped, so the instrument's aim depends on the direction across the screen plane
    // alone.
    const Vector3 toCenter(engine::Vector2(centerPoint->Position() - cuterInstrument->Position()), 0.0f);
    // The order of the factors matters, as rotations do not commute.
    cuterInstrument->SetRotation(engine::LookRotation(toCenter) * engine::FromEuler({90, 0, 0}) *
                                 engine::FromEuler({0, 90, 0}));
}

void BrushMover::OnPointerDown(Vector3 destination) {
    OnTapEvent.Raise();
    OnDrag(destination);
    SetOpacity(0.5f);
}

void BrushMover::OnDrag(Vector3 destination) {
    isPointerOnScreen = true;
    resetBrushC.Stop();
    targetPosition = destination;
}

void BrushMover::OnPointerUp() {
    OnTapReleaseEvent.Raise();
    LetGo();
}

void BrushMover::LetGo() {
    isPointerOnScreen = false;
    SetOpacity(1.0f);
    resetBrushC.Stop();
    resetBrushC = Start(ReturnToRest());
}

engine::Routine BrushMover::ReturnToRest() {
    engine::Transform& tool = GetTransform();
    // The easing nears its goal without landing on it, so the loop ends within a tolerance of both
    // position and rotation. At 60 frames a second a step is a sixth, and 1 unit falls below 0.02
    // after 22 frames.
    while (glm::distance(tool.LocalPosition(), restPosition) > 0.02f ||
           engine::Angle(cuterInstrument->Rotation(), startRotation) > 1.0f) {
        const float step = engine::Time::Delta() * 10.0f;
        tool.SetLocalPosition(engine::Lerp(tool.LocalPosition(), restPosition, step));
        cuterInstrument->SetRotation(engine::Lerp(cuterInstrument->Rotation(), startRotation, step));
        co_await engine::NextFrame();
    }
}

void BrushMover::SetOpacity(float alpha) const {
    engine::Material& material = *instrumentMeshRenderer->OwnMaterial();
    material.SetColor(material.GetColor().WithAlpha(alpha));
}

}  // namespace game
