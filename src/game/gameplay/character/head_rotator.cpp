/*
 * Turns brow cuts into small tilts of the head. Each cut moves the target rotation one step
 * towards a limit and puts off the rest time; each late frame eases the shown rotation after the
 * target, which returns to the start once two seconds pass without a cut.
 */
#include "game/gameplay/character/head_rotator.h"

#include <fmt/format.h>

#include "engine/scene/transform.h"
#include "game/gameplay/tools/cuter.h"
#include "game/screens/device/my_debug.h"

namespace game {

void HeadRotator::Describe(engine::TypeBuilder<HeadRotator>& type) {
    type.Field("upLimit", &HeadRotator::upLimit).Range(-90, 90);
    type.Field("downLimit", &HeadRotator::downLimit).Range(-90, 90);
    type.Field("step", &HeadRotator::step).Range(1, 90);
}

bool HeadRotator::OnBrowCut(int direction) {
    restTimer = engine::Time::Now() + TimeToRest;
    // A direction of 0 counts as up.
    return direction < 0 ? HeadDown() : HeadUp();
}

void HeadRotator::OnActivated() {
    Cuter::OnBrowCut.Subscribe(this, &HeadRotator::OnBrowCut);
}

void HeadRotator::OnDeactivated() {
    Cuter::OnBrowCut.Unsubscribe(this, &HeadRotator::OnBrowCut);
}

void HeadRotator::OnStart() {
    startRotation = engine::FromEuler({0, 90, -90});
    currentRotation = targetRotation = startRotation;
    // The limits are relative to the start pose, so a limit of 0 leaves no room on that side.
    upLimitRotation = startRotation * engine::FromEuler({0, 0, upLimit});
    downLimitRotation = startRotation * engine::FromEuler({0, 0, downLimit});

    const engine::Vector3 angles = engine::ToEuler(startRotation);
    MyDebug::Log(
        fmt::format("[HeadRotator] Head start rotation: ({:.1f}, {:.1f}, {:.1f})", angles.x, angles.y, angles.z));
}

void HeadRotator::OnLateFrame() {
    // Covers a share of the remaining way: a frame of 0.02 seconds gives a factor of 0.3.
    currentRotation = engine::Lerp(currentRotation, targetRotation, 15.0f * engine::Time::Delta());
    GetTransform().SetRotation(currentRotation);
    if (engine::Time::Now() > restTimer) {
        targetRotation = startRotation;
    }
}

bool HeadRotator::StepTowards(engine::Quaternion limit) {
    // Steps from the target, not from the shown rotation, so quick cuts add up. From rest, with a
    // limit of 30 and a step of 10, the third call reaches the limit.
    targetRotation = engine::RotateTowards(targetRotation, limit, static_cast<float>(step));
    return engine::Angle(targetRotation, limit) > 0.0f;
}

}  // namespace game
