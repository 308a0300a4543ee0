/*
 * Turns objects a little every frame: `RotateObject` goes on from the object's present rotation,
 * while `TRAutoRotation` keeps its own angles and overwrites the object's.
 */
#include "game/gameplay/props/spinners.h"

#include "engine/scene/transform.h"

namespace game {

void RotateObject::Describe(engine::TypeBuilder<RotateObject>& type) {
    type.Field("_rotation", &RotateObject::_rotation);
    type.Field("_local", &RotateObject::_local);
}

void RotateObject::ResetRotation() {
    GetTransform().SetRotation(engine::FromEuler(_defRotation));
}

void RotateObject::OnStart() {
    _defRotation = GetTransform().LocalEulerAngles();
}

void RotateObject::OnFrame() {
    engine::Transform& transform = GetTransform();
    if (_local) {
        transform.SetLocalEulerAngles(transform.LocalEulerAngles() + _rotation);
    } else {
        transform.Rotate(_rotation * engine::Time::Delta());
    }
}

void TRAutoRotation::Describe(engine::TypeBuilder<TRAutoRotation>& type) {
    type.Field("speed", &TRAutoRotation::speed);
}

void TRAutoRotation::OnFrame() {
    // Wrapped on each axis, so the sum can't grow until small steps are lost: 359 plus 2 gives 1,
    // and 1 minus 2 gives 359.
    newRot = glm::mod(newRot + speed, 360.0f);
    GetTransform().SetLocalEulerAngles(newRot);
}

}  // namespace game
