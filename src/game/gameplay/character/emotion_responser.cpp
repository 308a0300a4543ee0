/*
 * Turns events from the tools, the irritants and the game's flow into triggers on the face's
 * animator, for as long as the component is active. Two fields carry the mood from one event to
 * the next: sadIsDefault, which nothing here clears once it is set, and smileTimer, which holds
 * smiles back after a cut. ShowMood picks the resting expression from the flag. The eyes move on a
 * repeating timer of their own, independent of the mood.
 */
#include "game/gameplay/character/emotion_responser.h"

#include "engine/core/random.h"
#include "game/gameplay/character/face_animations.h"
#include "game/gameplay/flow/main_game_manager.h"
#include "game/gameplay/flow/rend_tex.h"
#include "game/gameplay/tools/cuter.h"

namespace game {

void EmotionResponser::OnCreated() {
    faceAnimations = Owner().Require<FaceAnimations>();
    PlayRandomEyesEvery(5.0);
}

void EmotionResponser::OnActivated() {
    PositionalIrritant::OnIrritationOccured.Subscribe(this, &EmotionResponser::PositionalIrritationStartReaction);
    PositionalIrritant::OnIrritationStopped.Subscribe(this, &EmotionResponser::PositionalIrritationStopReaction);
    Cuter::OnIrritationOccured.Subscribe(this, &EmotionResponser::CuterIrritationReaction);
    MainGameManager::OnEmotionStateUpdated.Subscribe(this, &EmotionResponser::EmotionsStateUpdated);
    MainGameManager::OnNextStage.Subscribe(this, &EmotionResponser::NextStageEmotion);
    MainGameManager::OnStageProgressed.Subscribe(this, &EmotionResponser::Smile);
    RendTex::OnTakePhoto.Subscribe(this, &EmotionResponser::PrepareForPhoto);
}

void EmotionResponser::OnDeactivated() {
    PositionalIrritant::OnIrritationOccured.Unsubscribe(this, &EmotionResponser::PositionalIrritationStartReaction);
    PositionalIrritant::OnIrritationStopped.Unsubscribe(this, &EmotionResponser::PositionalIrritationStopReaction);
    Cuter::OnIrritationOccured.Unsubscribe(this, &EmotionResponser::CuterIrritationReaction);
    MainGameManager::OnEmotionStateUpdated.Unsubscribe(this, &EmotionResponser::EmotionsStateUpdated);
    MainGameManager::OnNextStage.Unsubscribe(this, &EmotionResponser::NextStageEmotion);
    MainGameManager::OnStageProgressed.Unsubscribe(this, &EmotionResponser::Smile);
    RendTex::OnTakePhoto.Unsubscribe(this, &EmotionResponser::PrepareForPhoto);
}

void EmotionResponser::PositionalIrritationStartReaction(int side, FacePart part) {
    if (part != FacePart::Lips) {
        EyesReaction(side);
    } else if (!faceAnimations->IsInState("MouthOpened")) {
        // A mood trigger still waiting could otherwise replace the open mouth.
        DropPendingMoods();
        faceAnimations->OpenMouth();
    }
}

void EmotionResponser::PositionalIrritationStopReaction(FacePart part) {
    if (part != FacePart::Lips) {
        faceAnimations->OpenEyes();
        return;
    }
    DropPendingMoods();
    // An OpenMouth that has not been used yet would open the mouth after the irritation has ended.
    faceAnimations->ResetTrigger("OpenMouth");
    ShowMood();
}

void EmotionResponser::EyesReaction(int side) {
    // Opening both eyes first means that a move from one side to the other leaves only the new
    // side's eye closed. A side of 1 closes the right eye, 0 or -1 the left.
    faceAnimations->OpenEyes();
    side > 0 ? faceAnimations->CloseRightEye() : faceAnimations->CloseLeftEye();
}

void EmotionResponser::CuterIrritationReaction() {
    if (!faceAnimations->IsInState("SadEmotion")) {
        DropPendingMoods();
        // Smile does nothing until then: a cut at game time 10 holds smiles back until 13. Further
        // cuts while the sad state is playing do not extend it.
        smileTimer = engine::Time::Now() + 3.0;
        faceAnimations->SadEmotion();
    }
}

void EmotionResponser::EmotionsStateUpdated(float badMoodFactor) {
    // Works once: a factor of 0.2 is enough, and a lower one later does not bring the happy
    // default back.
    if (badMoodFactor >= 0.2f && !sadIsDefault) {
        sadIsDefault = true;
        // Ends a CalmDown that is still waiting, which would trigger the sad expression a second
        // time.
        StopAllRoutines();
        faceAnimations->SadEmotion();
    }
}

void EmotionResponser::NextStageEmotion(int stage) {
    // Stage 0 gets no reaction. For the others CalmDown returns to the resting mood after a
    // second.
    if (stage != 0) {
        DropPendingMoods();
        faceAnimations->VeryHappyEmotion();
        Start(CalmDown());
    }
}

void EmotionResponser::Smile() {
    // A smile gives way to an open mouth, to the sad default and to the pause after a cut; a face
    // that is already happy needs no new trigger.
    if (faceAnimations->IsInState("HappyEmotion") || faceAnimations->IsInState("MouthOpened") || sadIsDefault ||
        !engine::Time::HasReached(smileTimer, engine::TimeBase::Game)) {
        return;
    }
    DropPendingMoods();
    faceAnimations->HappyEmotion();
}

void EmotionResponser::PrepareForPhoto() {
    faceAnimations->StopEyesMoving();
    PlayRandomEyesEvery(3.0);
}

void EmotionResponser::PlayRandomEyesEvery(double seconds) {
    // The handle is about to be overwritten, so the old timer is cancelled while it can still be
    // reached; this keeps a single rhythm of eye movements.
    _randomEyes.Cancel();
    _randomEyes = CallEvery(seconds, seconds, [this] { RandomEyesPlay(); });
}

void EmotionResponser::RandomEyesPlay() {
    if (engine::Random::Value() > 0.5f) {
        faceAnimations->BlinkEyes();
    } else if (engine::Random::Value() > 0.5f) {
        faceAnimations->SeeLeft();
    } else {
        faceAnimations->SeeRight();
    }
}

engine::Routine EmotionResponser::CalmDown() {
    co_await engine::WaitSeconds(1.0);
    ShowMood();
}

void EmotionResponser::ShowMood() {
    sadIsDefault ? faceAnimations->SadEmotion() : faceAnimations->HappyEmotion();
}

// Clears the two resting moods only; a VeryHappyEmotion or OpenMouth trigger stays as it is.
void EmotionResponser::DropPendingMoods() {
    faceAnimations->ResetTrigger("SadEmotion");
    faceAnimations->ResetTrigger("HappyEmotion");
}

}  // namespace game
