#pragma once

namespace game {

enum class TapticImpact { Light, Medium, Heavy, None };
enum class TapticNotification { Success, Warning, Error };

/// Turns the game's haptic requests into vibrations. Silent while the player's haptics switch is off.
class TapticManager {
public:
    TapticManager() = delete;

    static void Impact(TapticImpact feedback);
    static void Notification(TapticNotification feedback);
    /// Android has no feedback for a selection.
    static void Selection() {}
    /// The device's default vibration.
    static void AndroidVibrate();
    static bool IsSupport();
};

}  // namespace game
