#pragma once

#include "engine/scene/component.h"

namespace game {

/// A wall clock that shows the device's local time.
class WatchesController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<WatchesController>& type);

    // As fractions of a turn.
    static float GetHour(float rawHour);
    static float GetNextHour(float rawHour) { return GetHour(rawHour) + DeltaHour; }

private:
    static constexpr float DeltaMinute = 0.01666f;
    static constexpr float DeltaHour = 0.08333f;

    void OnLateFrame() override;

    engine::Ref<engine::Transform> _hours;
    engine::Ref<engine::Transform> _minutes;
};

}  // namespace game
