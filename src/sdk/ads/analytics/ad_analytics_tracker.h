#pragma once

namespace sdk {

/// Sends the ad manager's events on as common events, for the rest of the run.
class AdAnalyticsTracker {
public:
    AdAnalyticsTracker() = delete;

    static void Initialize();
    /// The consent status is sent once for an installation.
    static bool WasUserConsentSend();
};

}  // namespace sdk
