/*
 * Runs casts by asking each listed collider for its first touch, and tests spheres against trigger
 * volumes. A ray is a sphere of radius 0, so all casts end up in `SphereCastAll`.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene_object.h"

namespace engine {

std::optional<RayHit> Physics::RayCast(const Ray& ray, float maxDistance, LayerMask layers) {
    // Collects and sorts every hit to return one, so it costs as much as `RayCastAll`.
    const std::vector<RayHit> hits = RayCastAll(ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> Physics::RayCastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    return SphereCastAll(ray, 0.0f, maxDistance, layers);
}

std::vector<RayHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
    std::vector<RayHit> hits;
    Current()._colliders.ForEach([&](Collider& collider) {
        if (!layers.Contains(collider.Owner().GetLayer())) {
            return;
        }
        if (std::optional<RayHit> hit = collider.Cast(ray, radius); hit && hit->distance <= maxDistance) {
            hit->collider = collider;
            hits.push_back(*std::move(hit));
        }
    });
    // The sort is not stable: hits at equal distances come in no promised order.
    std::ranges::sort(hits, {}, &RayHit::distance);
    return hits;
}

void Physics::CheckTriggers() {
    _triggers.ForEach([this](SphereCollider& trigger) {
        // A trigger is in both lists and so meets itself here; `CheckTrigger` skips that pair.
        _spheres.ForEach([&](SphereCollider& sphere) { Guarded(&sphere, [&] { sphere.CheckTrigger(trigger); }); });
    });
}

}  // namespace engine
