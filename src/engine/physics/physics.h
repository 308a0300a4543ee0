#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/service.h"
#include "engine/core/stable_list.h"
#include "engine/physics/collider.h"
#include "engine/scene/layer.h"

namespace engine {

class SphereCollider;

/// Casts against the active colliders, and the trigger volumes. Nothing here moves anything.
class Physics final : public Service<Physics> {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    Physics() = default;

    /// The nearest hit.
    static std::optional<RayHit> RayCast(const Ray& ray, float maxDistance = kUnlimited, LayerMask layers = {});
    /// One hit for each collider, nearest first.
    static std::vector<RayHit> RayCastAll(const Ray& ray, float maxDistance, LayerMask layers);
    /// As `RayCastAll` for a moving sphere. Against a mesh, only the sphere's centre counts.
    static std::vector<RayHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask layers);

    void CheckTriggers();

private:
    friend class Collider;
    friend class SphereCollider;

    StableList<Collider> _colliders;
    StableList<SphereCollider> _spheres;
    StableList<SphereCollider> _triggers;
};

}  // namespace engine
