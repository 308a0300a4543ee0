/*
 * Takes a visitor through arriving, sitting down, idling and leaving, using animator triggers for
 * the body and a clip for the way out. Arrival starts the sitting routine and the idle timer
 * together. StopMove ends that timer and later switches the animator off, so leaving has to switch
 * it on again.
 */
#include "game/gameplay/character/npc_animations.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/core/random.h"
#include "game/screens/ui/ui_manager.h"

namespace game {

void NPCAnimations::Describe(engine::TypeBuilder<NPCAnimations>& type) {
    type.Field("animator", &NPCAnimations::animator).Required();
    type.Field("animation", &NPCAnimations::animation).Required();
    type.Field("comeAnim", &NPCAnimations::comeAnim);
    type.Field("gooutAnim", &NPCAnimations::gooutAnim).Required();
    type.Method("OnComeAnimEnded", &NPCAnimations::OnComeAnimEnded);
}

void NPCAnimations::OnStart() {
    CallAfter(0.2, [this] { NPCCome(); });
}

void NPCAnimations::NPCCome() {
    Start(SitDownAtTheChair());
    _idleChanges = CallEvery(0.0, 0.5, [this] { ChangeIdleAnimation(); });
}

engine::Routine NPCAnimations::SitDownAtTheChair() {
    // She comes in from lower x, so she sits once her x has reached -0.07.
    co_await engine::WaitWhile([this] { return GetTransform().Position().x < -0.07f; });
    animator->SetTrigger("Sit");
    co_await engine::WaitRealSeconds(1.12);
    OnPersonSatDown.Raise();
}

void NPCAnimations::ChangeIdleAnimation() {
    animator->SetInteger("Idle", engine::Random::Range(1, 4));
}

void NPCAnimations::StopMove() {
    _idleChanges.Cancel();
    animator->SetTrigger("StopMove");
    // The delay gives the StopMove trigger half a second to take effect before the animator is
    // switched off.
    CallAfter(0.5, [this] { animator->SetEnabled(false); });
}

void NPCAnimations::NPCGoOut() {
    animator->SetEnabled(true);
    animator->SetTrigger("Standup");
    animation->SetClip(gooutAnim);
    animation->Play();
}

void NPCAnimations::OnComeAnimEnded() {
    UIManager::Instance->ShowMainScreen();
}

}  // namespace game
