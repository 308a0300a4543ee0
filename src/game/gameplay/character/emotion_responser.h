#pragma once

#include "game/gameplay/tools/positional_irritant.h"

namespace game {

class FaceAnimations;

/// On the client's face: chooses her expression from what is done to her. Once she is sad, she stays so.
class EmotionResponser final : public engine::Component {
private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void PositionalIrritationStartReaction(int side, FacePart part);
    void PositionalIrritationStopReaction(FacePart part);
    void EyesReaction(int side);
    void CuterIrritationReaction();
    void EmotionsStateUpdated(float badMoodFactor);
    void NextStageEmotion(int stage);
    void Smile();
    void PrepareForPhoto();

    void PlayRandomEyesEvery(double seconds);
    void RandomEyesPlay();
    engine::Routine CalmDown();
    void ShowMood();
    void DropPendingMoods();

    bool sadIsDefault = false;
    engine::Ref<FaceAnimations> faceAnimations;
    /// No smile before this game time.
    double smileTimer = 0.0;
    engine::TimerHandle _randomEyes;
};

}  // namespace game
