/*
 * Acts as the engine's device and ties the simulated plug-ins to the application's focus, pause
 * and network state. It registers itself as the device's backend for exactly as long as it lives.
 */
#include "desktop/phone/phone.h"

#include "desktop/phone/browser.h"
#include "engine/application/application.h"
#include "engine/assets/assets.h"
#include "engine/platform/java_bridge.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene.h"

namespace desktop {
namespace {

using engine::Application;

constexpr double kBrowserVisitSeconds = 0.5;

SimulatedPhone LoadSettings() {
    // The type must be registered before its settings can be loaded.
    engine::TypeRegistry::Add<SimulatedPhone>();
    return *engine::Assets::LoadSettings<SimulatedPhone>();
}

}  // namespace

Phone::Phone(PhoneOptions options) : _options(options), _settings(LoadSettings()) {
    engine::Device::Current().SetBackend(this);
}

Phone::~Phone() {
    // The game's last hooks may still call the plug-ins.
    engine::Scene::Current().DestroyEverything();
    engine::JavaBridge::Current().RemoveClasses();
    // The device must not keep a pointer to a phone that is gone.
    engine::Device::Current().SetBackend(nullptr);
}

void Phone::SetInBackground(bool isInBackground) {
    // Repeating the current state must not send the game a second round of focus and pause events.
    if (std::exchange(_isInBackground, isInBackground) == isInBackground) {
        return;
    }
    Application& application = Application::Current();
    if (isInBackground) {
        // Focus goes before the pause, and the return below runs the same steps in the opposite
        // order, so the game is never focused while paused by this method.
        application.SetFocused(false);
        application.SetPaused(true);
        _activity.SetVisible(false);
    } else {
        _activity.SetVisible(true);
        application.SetPaused(false);
        application.SetFocused(true);
    }
}

// The game passes through the background first, so it gets its pause, and the chance to save,
// before it quits.
void Phone::Close() {
    SetInBackground(true);
    Application::Current().Quit();
}

void Phone::SetNetwork(bool isOnline) {
    // Only a real change retries the failed ads, which would otherwise wait for their own timer.
    if (isOnline != _reachability.IsOnline()) {
        _reachability.SetOnline(isOnline);
        _mediation.RetryFailedLoads();
    }
}

// A connection is reported as a local network, never as mobile data.
engine::NetworkReachability Phone::Reachability() const {
    using enum engine::NetworkReachability;
    return _reachability.IsOnline() ? ViaLocalAreaNetwork : NotReachable;
}

engine::AdvertisingIdentifier Phone::AdvertisingId() const {
    return {.id = _settings.advertisingId, .isTrackingEnabled = _settings.trackingEnabled};
}

std::string Phone::UniqueIdentifier() const {
    // The same on every desktop, so that nothing about the real machine is ever sent anywhere.
    return "5f1c0a7e9b3d4c62a8e07d15c4b9f230";
}

// The address is recorded even when no browser is opened.
void Phone::OpenUrl(const std::string& url) {
    _lastOpenedUrl = url;
    if (_options.opensBrowser) {
        OpenInBrowser(url);
    }
    // The game counts on losing and regaining the focus, whether or not a browser comes up.
    engine::Timers::After(this, 0.0, engine::TimeBase::Real, [] { Application::Current().SetFocused(false); });
    // Both timers run on real time, and the focus returns half a second after the call, however
    // long the browser stays open.
    engine::Timers::After(this, kBrowserVisitSeconds, engine::TimeBase::Real,
                          [] { Application::Current().SetFocused(true); });
}

}  // namespace desktop
