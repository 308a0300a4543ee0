/*
 * A ball that joins the cast list and the sphere list while active, and the trigger list too if it
 * is marked as one. Casts solve for where the ray enters the ball; trigger checks compare centre
 * distances and remember overlaps, so that an event marks only the beginning of one.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/transform.h"

namespace engine {

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Field("center", &SphereCollider::_center);
    type.Field("radius", &SphereCollider::_radius).Range(0, 1e6);
    type.Field("isTrigger", &SphereCollider::_isTrigger);
}

Vector3 SphereCollider::WorldCenter() const {
    return GetTransform().TransformPoint(_center);
}

float SphereCollider::WorldRadius() const {
    const Vector3 scale = GetTransform().Scale();
    // The largest scale counts, so the ball stays round: radius 0.5 at scale (1, 2, 3) gives 1.5.
    return _radius * std::max({scale.x, scale.y, scale.z});
}

void SphereCollider::OnActivated() {
    Collider::OnActivated();
    Physics::Current()._spheres.Add(*this);
    if (_isTrigger) {
        Physics::Current()._triggers.Add(*this);
    }
}

void SphereCollider::OnDeactivated() {
    Collider::OnDeactivated();
    Physics::Current()._spheres.Remove(*this);
    Physics::Current()._triggers.Remove(*this);
    // Forgotten overlaps are raised anew after the next activation.
    _triggersInside.clear();
}

std::optional<RayHit> SphereCollider::Cast(const Ray& ray, float radius) {
    const Vector3 center = WorldCenter();
    const float ownRadius = WorldRadius();
    const float reach = ownRadius + radius;
    // Needs a direction of length 1. With the centre 10 ahead on the ray and a reach of 2, the
    // touch begins at 8 and ends at 12.
    const float along = glm::dot(center - ray.origin, ray.direction);
    const Vector3 aside = center - ray.At(along);
    const float halfChordSquared = reach * reach - glm::dot(aside, aside);
    // The sign is tested before the root is taken. The last test drops a ball that lies wholly
    // behind the start.
    if (ownRadius <= 0.0f || halfChordSquared < 0.0f || along + std::sqrt(halfChordSquared) < 0.0f) {
        return std::nullopt;
    }
    // A cast that starts in touch hits at 0.
    const float distance = std::max(along - std::sqrt(halfChordSquared), 0.0f);
    return RayHit{.distance = distance, .point = MoveTowards(center, ray.At(distance), ownRadius)};
}

void SphereCollider::CheckTrigger(SphereCollider& trigger) {
    // Without subscribers nothing is recorded, so one who subscribes during an unrecorded overlap
    // still hears of it at the next check.
    if (&trigger == this || !onTriggerEntered.HasSubscribers()) {
        return;
    }
    const bool wasInside = std::erase(_triggersInside, Ref(trigger)) > 0;
    if (glm::distance(WorldCenter(), trigger.WorldCenter()) <= WorldRadius() + trigger.WorldRadius()) {
        // Recorded before the event, so a handler that throws is not called again for the same
        // overlap.
        _triggersInside.emplace_back(trigger);
        if (!wasInside) {
            onTriggerEntered.Raise(trigger);
        }
    }
}

}  // namespace engine
