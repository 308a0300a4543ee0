/*
 * Gives callers named face operations in place of the animator's parameter names, which have to
 * match the animator's own setup. Expressions, glances and blinks are triggers, while a closed eye
 * is a bool that holds until the matching open call. A second component forwards key presses to
 * the same operations.
 */
#pragma once

#include <string_view>

#include "engine/animation/animator.h"

namespace game {

/// The expressions of the face, by name, over the animator of the same object. Left and right are the screen's.
class FaceAnimations final : public engine::Component {
public:
    void SadEmotion() { animator->SetTrigger("SadEmotion"); }
    void HappyEmotion() { animator->SetTrigger("HappyEmotion"); }
    void VeryHappyEmotion() { animator->SetTrigger("VeryHappyEmotion"); }
    void DefaultEmotion() { animator->SetTrigger("DefaultEmotion"); }
    void OpenMouth() { animator->SetTrigger("OpenMouth"); }
    void CloseMouth() { animator->SetTrigger("CloseMouth"); }

    void StopEyesMoving() { animator->SetTrigger("StopEyesMoving"); }
    void SeeLeft() { animator->SetTrigger("SeeLeft"); }
    void SeeRight() { animator->SetTrigger("SeeRight"); }
    void EyesRofl() { animator->SetTrigger("EyesRofl"); }

    void BlinkLeftEye() { animator->SetTrigger("BlinkLeftEye"); }
    void BlinkRightEye() { animator->SetTrigger("BlinkRightEye"); }
    void BlinkEyes();

    // Each eye has its own bool, so closing one leaves the other alone, and a blink does not
    // change either.
    void CloseLeftEye() { animator->SetBool("LeftEyeClosed", true); }
    void OpenLeftEye() { animator->SetBool("LeftEyeClosed", false); }
    void CloseRightEye() { animator->SetBool("RightEyeClosed", true); }
    void OpenRightEye() { animator->SetBool("RightEyeClosed", false); }
    void CloseEyes();
    void OpenEyes();

    void ResetTrigger(std::string_view triggerName) { animator->ResetTrigger(triggerName); }
    // Takes a state's name, which need not be the trigger's: EmotionResponser sets the trigger
    // OpenMouth but asks for the state MouthOpened.
    bool IsInState(std::string_view state) const { return animator->IsInState(state); }

private:
    void OnCreated() override;

    // Filled in by OnCreated, so the operations above can be used only from then on.
    engine::Ref<engine::Animator> animator;
};

/// Works a face from the keyboard, for whoever animates it.
class TestFaceAnimation final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TestFaceAnimation>& type);

private:
    void OnFrame() override;

    engine::Ref<FaceAnimations> faceAnimations;
};

}  // namespace game
