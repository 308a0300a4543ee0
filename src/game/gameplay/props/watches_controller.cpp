/*
 * Turns the two hands to the device's local time on every late frame, working in fractions of a
 * full turn.
 */
#include "game/gameplay/props/watches_controller.h"

#include "engine/scene/transform.h"

namespace game {

void WatchesController::Describe(engine::TypeBuilder<WatchesController>& type) {
    type.Field("_hours", &WatchesController::_hours).Required();
    type.Field("_minutes", &WatchesController::_minutes).Required();
}

float WatchesController::GetHour(float rawHour) {
    // Hour 15 wraps to 3, and noon to 0.
    return std::fmod(rawHour, 12.0f) * DeltaHour;
}

void WatchesController::OnLateFrame() {
    const engine::DateTime now = engine::Time::ToLocal(engine::Time::UtcNow());
    const std::chrono::hh_mm_ss time(now - std::chrono::floor<std::chrono::days>(now));
    const auto hour = static_cast<float>(time.hours().count());
    const float minuteTurn = static_cast<float>(time.minutes().count()) * DeltaMinute;
    // The minute hand's share of its turn is the blend weight, so the hour hand creeps towards the
    // next hour instead of jumping there.
    const float hourTurn = engine::Lerp(GetHour(hour), GetNextHour(hour), minuteTurn);

    _hours->SetLocalRotation(engine::AngleAxis(-360.0f * hourTurn, engine::kForward));
    _minutes->SetLocalRotation(engine::AngleAxis(-360.0f * minuteTurn, engine::kForward));
}

}  // namespace game
