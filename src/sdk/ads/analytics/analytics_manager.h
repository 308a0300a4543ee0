#pragma once

#include <optional>

#include "engine/core/event.h"
#include "sdk/ads/analytics/event_parameters.h"
#include "sdk/ads/attribution/qk_appsflyer_manager.h"

namespace sdk {

/// The facade through which every event leaves the game.
class AnalyticsManager {
public:
    /// Flags. Only the first channel exists.
    enum class AnalyticType { Appsflyer = 1, Firebase = 2 };
    enum class InitializationStatus { None, Success, Failed };

    /// Raised once the trackers run, whether or not the attribution SDK could start.
    static inline engine::Event<InitializationStatus> OnAnalyticsInit;

    AnalyticsManager() = delete;

    /// Starts the attribution SDK. Consent that the player gave or denied stands; only if none was handed over is it
    /// taken as given.
    static void Initialize();
    /// Without parameters it is a plain event. One without a name is dropped.
    static void SendEvent(const std::string& eventName, const std::optional<EventParameters>& parameters,
                          AnalyticType analyticType);

private:
    static constexpr AnalyticType availableAnalytics = AnalyticType::Appsflyer;

    static void OnAppsflyerInit(QKAppsflyerManager::InitializationStatus status);
};

}  // namespace sdk
