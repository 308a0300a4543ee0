/*
 * Keeps the list that casts walk in step with which colliders are active.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"

namespace engine {

void Collider::OnActivated() {
    Physics::Current()._colliders.Add(*this);
}

void Collider::OnDeactivated() {
    Physics::Current()._colliders.Remove(*this);
}

}  // namespace engine
