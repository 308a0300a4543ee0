/*
 * Builds one activity object and publishes it as currentActivity on both the player class and the
 * QKActivity module, so that either route leads to the same object. The rest answers questions
 * about the device with constants and the screen's width.
 */
#include "desktop/phone/system_plugin.h"

#include "engine/core/screen.h"
#include "engine/platform/java_bridge.h"

namespace desktop {
namespace {

constexpr const char* kAndroidRelease = "10";
constexpr const char* kActivityClass = "android.app.Activity";
/// The width of the screen in density-independent pixels.
constexpr float kNominalWidth = 360.0f;

// As a parameter type, it makes a method take an activity and nothing else; the value itself is
// dropped, since no method here needs it.
struct ActivityParameter {
    static bool Accepts(const engine::JavaValue& value) { return value.TypeName() == kActivityClass; }
    explicit ActivityParameter(const engine::JavaValue&) {}
};

}  // namespace

SystemPlugin::SystemPlugin(const engine::JavaRef& vibratorService) {
    const auto activity = std::make_shared<engine::JavaObject>(kActivityClass);
    // The service is captured by value, so the activity shares ownership of it. Other service
    // names get a null reference.
    activity->Define("getSystemService", [vibratorService](const std::string& name) {
        return name == "vibrator" ? vibratorService : engine::JavaRef();
    });

    engine::JavaBridge& bridge = engine::JavaBridge::Current();
    bridge.DefineClass(engine::JavaBridge::kPlayerClass).DefineField("currentActivity", activity);
    DefineModule("QKActivity").DefineField("currentActivity", activity);

    bridge.DefineClass("com.brightfold.notifications.BFNotifications")
        .Define("clearAppIconBadge", [](ActivityParameter) { return true; });

    engine::JavaObject& deviceInfo = bridge.DefineClass("com.brightfold.deviceinfo.BFDeviceInfo");
    // A screen 1080 pixels wide gives 1080 / 360 = 3.
    deviceInfo.Define("screenScaleFactor", [] { return static_cast<float>(engine::Screen::Width()) / kNominalWidth; });
    deviceInfo.Define("systemVersion", [] { return kAndroidRelease; });
    bridge.DefineClass("android.os.Build$VERSION").DefineField("RELEASE", kAndroidRelease);
}

}  // namespace desktop
