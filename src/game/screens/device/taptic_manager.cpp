/*
 * Maps each kind of feedback to a vibration length or pattern, after asking the saved haptics
 * switch. The switch is read at each request, so nothing here needs to be told of a change.
 */
#include "game/screens/device/taptic_manager.h"

#include <map>

#include "engine/platform/device.h"
#include "game/screens/device/vibration.h"
#include "game/screens/progress/toolbox.h"

namespace game {
namespace {

constexpr int kPlayOnce = -1;

// Milliseconds. None has no entry on purpose of the lookup in Impact: the `contains` check makes
// it silent, and `at` would throw without it.
const std::map<TapticImpact, int> _androidVibroDurations{
    {TapticImpact::Light, 15},
    {TapticImpact::Medium, 25},
    {TapticImpact::Heavy, 35},
};

}  // namespace

void TapticManager::Impact(TapticImpact feedback) {
    if (_androidVibroDurations.contains(feedback) && Progress().TapticEnabled()) {
        Vibration::Vibrate(_androidVibroDurations.at(feedback));
    }
}

void TapticManager::Notification(TapticNotification feedback) {
    if (!Progress().TapticEnabled()) {
        return;
    }
    switch (feedback) {
        case TapticNotification::Success:
            // No wait, 50 ms on, 200 off, 200 on: short, then long. Warning and Error play it the
            // other way round.
            Vibration::Vibrate({0, 50, 200, 200}, kPlayOnce);
            break;
        case TapticNotification::Warning:
        case TapticNotification::Error:
            Vibration::Vibrate({0, 200, 200, 50}, kPlayOnce);
            break;
    }
}

void TapticManager::AndroidVibrate() {
    if (Progress().TapticEnabled()) {
        engine::Device::Vibrate();
    }
}

bool TapticManager::IsSupport() {
    return Vibration::HasVibrator();
}

}  // namespace game
