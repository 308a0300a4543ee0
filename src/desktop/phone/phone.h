#pragma once

#include "desktop/phone/activity_plugin.h"
#include "desktop/phone/attribution_plugin.h"
#include "desktop/phone/cloud_save_plugin.h"
#include "desktop/phone/games_records_plugin.h"
#include "desktop/phone/location_plugin.h"
#include "desktop/phone/mediation_plugin.h"
#include "desktop/phone/notification_plugin.h"
#include "desktop/phone/overlay/phone_overlay.h"
#include "desktop/phone/reachability_plugin.h"
#include "desktop/phone/reminders_plugin.h"
#include "desktop/phone/simulated_phone_settings.h"
#include "desktop/phone/system_plugin.h"
#include "desktop/phone/vibrator_plugin.h"
#include "engine/platform/device.h"

namespace desktop {

struct PhoneOptions {
    /// Otherwise a web address only takes the focus away for a moment.
    bool opensBrowser = false;
    AdMode adMode = AdMode::Watch;
};

/// The phone that the game runs on: the engine's device, and the plug-ins on the far side of the Java bridge. A host
/// makes one after the application and before the first scene, and destroys it before the application. To add a
/// plug-in, derive it from `Plugin` and make it a member here.
class Phone final : public engine::Object, private engine::DeviceBackend {
public:
    explicit Phone(PhoneOptions options = {});
    ~Phone() override;

    /// Null when there is none.
    const Dialog* OpenDialog() const { return _activity.OpenDialog(); }
    /// False when no open dialog has that button.
    bool PressDialogButton(std::string_view label) { return _activity.PressDialogButton(label); }

    /// Tells the game everything that it hears when it is left or returned to: focus, pause and visibility.
    void SetInBackground(bool isInBackground);
    /// Goes to the background, then quits.
    void Close();

    void SetNetwork(bool isOnline);
    void SetAdMode(AdMode mode) { _mediation.SetMode(mode); }
    /// Whether a full-screen ad covers the game.
    bool IsAdShowing() const { return _mediation.FullScreenAd().has_value(); }

    ActivityPlugin& Activity() { return _activity; }
    MediationPlugin& Mediation() { return _mediation; }
    const AttributionPlugin& Attribution() const { return _attribution; }
    const VibratorPlugin& Vibrator() const { return _vibrator; }
    const RemindersPlugin& Reminders() const { return _reminders; }
    const NotificationPlugin& Notifications() const { return _notifications; }
    GamesRecordsPlugin& GamesRecords() { return _gamesRecords; }
    /// Empty until the game opens a web address.
    const std::string& LastOpenedUrl() const { return _lastOpenedUrl; }

private:
    engine::NetworkReachability Reachability() const override;
    engine::AdvertisingIdentifier AdvertisingId() const override;
    std::string UniqueIdentifier() const override;
    std::string TrustedCaFile() const override { return _settings.trustedCaFile; }
    void OpenUrl(const std::string& url) override;
    void Vibrate() override { _vibrator.VibrateByDefault(); }

    PhoneOptions _options;
    SimulatedPhone _settings;
    bool _isInBackground = false;
    std::string _lastOpenedUrl;

    ActivityPlugin _activity;
    ReachabilityPlugin _reachability{_settings.network};
    LocationPlugin _location{_settings.inEea};
    VibratorPlugin _vibrator;
    SystemPlugin _system{_vibrator.Service()};
    RemindersPlugin _reminders;
    MediationPlugin _mediation{_options.adMode};
    AttributionPlugin _attribution;
    NotificationPlugin _notifications;
    GamesAccountPlugin _gamesAccount;
    GamesRecordsPlugin _gamesRecords{_gamesAccount};
    CloudSavePlugin _cloudSave{_gamesAccount};

    PhoneOverlay _overlay{_activity, _mediation};
};

}  // namespace desktop
