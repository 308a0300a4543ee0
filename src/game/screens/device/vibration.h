#pragma once

#include <cstdint>
#include <vector>

namespace game {

/// The system's vibrator service.
class Vibration {
public:
    Vibration() = delete;

    static void Vibrate();
    static void Vibrate(std::int64_t milliseconds);
    /// Milliseconds to wait, on, off, on and so forth. `repeat` is the index to go back to, or -1 to play it once.
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);
    static void Cancel();

    /// Fetches the service if that has not happened, and takes its presence on trust.
    static bool HasVibrator();
    static bool isAndroid() { return true; }
};

/// The studio's vibration plug-in, which also takes a strength.
class Vibrator {
public:
    static inline const char* pluginClassName = "com.brightfold.vibration.Vibrator";
    static inline bool IsEnabled = true;
    /// The least game time between two timed vibrations.
    static inline float vibrationRate = 0.5f;

    Vibrator() = delete;

    static void VibrateWithTimer(std::int64_t milliseconds, int amplitude);
    static void Vibrate(std::int64_t milliseconds, int amplitude);
    static void EngineVibrate();

private:
    static inline double timer = 0.0;
};

}  // namespace game
