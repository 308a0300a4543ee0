/*
 * Offers vibration through two Java classes, the system service and the studio's own, and turns
 * the calls on both into patterns that end up in one bounded list.
 */
#include "desktop/phone/vibrator_plugin.h"

#include "engine/platform/java_bridge.h"

namespace desktop {
namespace {

constexpr const char* kStudioClass = "com.brightfold.vibration.Vibrator";
constexpr std::size_t kRemembered = 64;
constexpr std::int64_t kDefaultMilliseconds = 500;

}  // namespace

VibratorPlugin::VibratorPlugin() {
    // Three overloads share this name: no argument, a duration, or a pattern with a repeat index,
    // which is ignored.
    _service->Define("vibrate", [this] { VibrateByDefault(); });
    _service->Define("vibrate", [this](std::int64_t milliseconds) { Record({milliseconds}); });
    _service->Define("vibrate", [this](engine::JavaLongs pattern, int /*repeat*/) { Record(std::move(pattern)); });
    _service->Define("cancel", [] {});

    engine::JavaBridge::Current().DefineClass(kStudioClass).Define(engine::JavaObject::kConstructor, [this] {
        // Each construction from Java yields a new object, but they all record into this plug-in.
        auto vibrator = std::make_shared<engine::JavaObject>(kStudioClass);
        vibrator->Define("Vibrate", [this](std::int64_t milliseconds, int /*amplitude*/) { Record({milliseconds}); });
        return vibrator;
    });
}

void VibratorPlugin::VibrateByDefault() {
    Record({kDefaultMilliseconds});
}

// Holds at most 64 patterns: the 65th pushes out the oldest.
void VibratorPlugin::Record(engine::JavaLongs pattern) {
    if (_recent.size() == kRemembered) {
        _recent.pop_front();
    }
    _recent.push_back(std::move(pattern));
}

}  // namespace desktop
