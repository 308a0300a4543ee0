/*
 * Reaches Android's vibration by two separate ways: the system service, and a plug-in object that
 * takes an amplitude too. Both Java objects are fetched on first use and kept in function statics
 * for the rest of the run.
 */
#include "game/screens/device/vibration.h"

#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/platform/java_bridge.h"

namespace game {
namespace {

using engine::JavaBridge;
using engine::JavaRef;

const JavaRef& VibratorService() {
    // The service is asked of the current activity, so the first call needs one to exist. The
    // initialiser runs once, and later calls reuse its result.
    static const JavaRef vibrator = [] {
        const engine::JavaClass enginePlayer(JavaBridge::kPlayerClass);
        const auto currentActivity = enginePlayer.GetStatic<JavaRef>("currentActivity");
        return JavaBridge::Call<JavaRef>(currentActivity, "getSystemService", {"vibrator"});
    }();
    return vibrator;
}

}  // namespace

void Vibration::Vibrate() {
    JavaBridge::Call(VibratorService(), "vibrate");
}

void Vibration::Vibrate(std::int64_t milliseconds) {
    JavaBridge::Call(VibratorService(), "vibrate", {milliseconds});
}

void Vibration::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    JavaBridge::Call(VibratorService(), "vibrate", {pattern, repeat});
}

void Vibration::Cancel() {
    JavaBridge::Call(VibratorService(), "cancel");
}

bool Vibration::HasVibrator() {
    VibratorService();
    return true;
}

void Vibrator::VibrateWithTimer(std::int64_t milliseconds, int amplitude) {
    // Calls that come too early are dropped, not queued. At a rate of 0.5, a vibration at 10.0
    // lets the next one through from 10.5.
    if (engine::Time::HasReached(timer, engine::TimeBase::Game)) {
        timer = engine::Time::Now() + vibrationRate;
        Vibrate(milliseconds, amplitude);
    }
}

void Vibrator::Vibrate(std::int64_t milliseconds, int amplitude) {
    // The class name is read at the first call only; a change to `pluginClassName` after that has
    // no effect.
    static const JavaRef vibrator = engine::JavaClass(pluginClassName).New();
    if (IsEnabled) {
        JavaBridge::Call(vibrator, "Vibrate", {milliseconds, amplitude});
    }
}

// Goes past the plug-in, and so past IsEnabled and the timer.
void Vibrator::EngineVibrate() {
    engine::Device::Vibrate();
}

}  // namespace game
