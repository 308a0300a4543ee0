#pragma once

#include "engine/math/rotation.h"
#include "engine/scene/component.h"

namespace game {

/// On the client's head: tilts it when the trimmer nears the brows' shape, and spares the hairs until it can tilt no
/// further. It sets the head's world rotation every frame, after the body has moved.
class HeadRotator final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<HeadRotator>& type);

    // Each takes one step, and is true while the head is still short of its limit.
    bool OnBrowCut(int direction);
    bool HeadUp() { return StepTowards(upLimitRotation); }
    bool HeadDown() { return StepTowards(downLimitRotation); }

private:
    static constexpr double TimeToRest = 2.0;

    void OnActivated() override;
    void OnStart() override;
    void OnLateFrame() override;
    void OnDeactivated() override;
    bool StepTowards(engine::Quaternion limit);

    // In degrees.
    int upLimit = 0;
    int downLimit = 0;
    int step = 1;

    engine::Quaternion startRotation = engine::kNoRotation;
    engine::Quaternion targetRotation = engine::kNoRotation;
    engine::Quaternion currentRotation = engine::kNoRotation;
    engine::Quaternion upLimitRotation = engine::kNoRotation;
    engine::Quaternion downLimitRotation = engine::kNoRotation;
    double restTimer = 0.0;
};

}  // namespace game
