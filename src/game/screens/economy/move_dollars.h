#pragma once

#include "engine/scene/component.h"

namespace engine {
class SphereCollider;
}

namespace game {

/// Marks the trigger volume that the bills fly to.
class target final : public engine::Component {};

/// A decorative bill that drifts to the scene's `target` and vanishes there. Its object needs a sphere collider.
class MoveDollars final : public engine::Component {
private:
    void OnCreated() override;
    void OnFrame() override;
    void OnTriggerEntered(engine::SphereCollider& trigger);

    float moneySpeed = 0.0f;
    engine::Ref<target> _target;
};

}  // namespace game
