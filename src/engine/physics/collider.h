#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;

struct RayHit {
    Ref<Collider> collider;
    /// How far the ray, or the centre of the cast sphere, had come.
    float distance = 0.0f;
    /// On the collider's surface.
    Vector3 point{};
    /// Of a mesh; zero for other shapes.
    Vector2 textureCoordinate{};
};

/// A shape that casts can hit while it is active.
class Collider : public Component {
protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    friend class Physics;

    /// The first touch of a sphere of `radius` that moves along the ray; the caller fills in `collider`.
    virtual std::optional<RayHit> Cast(const Ray& ray, float radius) = 0;
};

}  // namespace engine
