/*
 * Moves a bill straight towards a `target` at a speed drawn once at its creation, until its
 * collider meets one that belongs to a `target`.
 */
#include "game/screens/economy/move_dollars.h"

#include "engine/core/random.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene.h"

namespace game {

void MoveDollars::OnCreated() {
    moneySpeed = engine::Random::Range(1.0f, 2.0f);
    Owner().Require<engine::SphereCollider>().onTriggerEntered.Subscribe(this, &MoveDollars::OnTriggerEntered);
}

void MoveDollars::OnFrame() {
    // The reference is kept between frames, so the search repeats only while none is held.
    if (!_target) {
        _target = engine::Scene::FindFirst<target>();
    }
    if (_target) {
        const engine::Vector3 goal = _target->GetTransform().Position();
        GetTransform().SetPosition(
            engine::MoveTowards(GetTransform().Position(), goal, moneySpeed * engine::Time::Delta()));
    }
}

void MoveDollars::OnTriggerEntered(engine::SphereCollider& trigger) {
    if (trigger.Owner().Get<target>() != nullptr) {
        Owner().Destroy();
    }
}

}  // namespace game
