#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/physics/collider.h"

namespace engine {

/// A ball that moves and scales with its object. At scale zero nothing hits it.
class SphereCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    Vector3 WorldCenter() const;
    float WorldRadius() const;

    /// Raised, in a fixed step, with each trigger volume that this collider has begun to overlap.
    Event<SphereCollider&> onTriggerEntered;

private:
    friend class Physics;

    void OnActivated() override;
    void OnDeactivated() override;
    std::optional<RayHit> Cast(const Ray& ray, float radius) override;
    void CheckTrigger(SphereCollider& trigger);

    Vector3 _center{};
    float _radius = 0.5f;
    bool _isTrigger = false;

    std::vector<Ref<SphereCollider>> _triggersInside;
};

}  // namespace engine
