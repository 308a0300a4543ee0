#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
struct AnimationClip;
class Animator;
class ClipPlayer;
}  // namespace engine

namespace game {

/// On the client's top object: she walks in, sits and fidgets, holds still for the treatment, and leaves.
class NPCAnimations final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<NPCAnimations>& type);

    static inline engine::Event<> OnPersonSatDown;

    void StopMove();
    void NPCGoOut();
    /// The walk-in clip's last event.
    void OnComeAnimEnded();

private:
    void OnStart() override;
    void NPCCome();
    engine::Routine SitDownAtTheChair();
    void ChangeIdleAnimation();

    engine::Ref<engine::Animator> animator;
    /// Moves her across the room, while the animator moves her limbs. It plays the walk-in by itself.
    engine::Ref<engine::ClipPlayer> animation;
    std::shared_ptr<engine::AnimationClip> comeAnim;
    std::shared_ptr<engine::AnimationClip> gooutAnim;

    engine::TimerHandle _idleChanges;
};

}  // namespace game
