/*
 * Starts the attribution SDK, then the trackers, and passes events on to the SDK. Initialize leads
 * to OnAppsflyerInit, which starts the trackers and tells listeners the outcome.
 */
#include "sdk/ads/analytics/analytics_manager.h"

#include "sdk/ads/analytics/ad_analytics_tracker.h"
#include "sdk/ads/analytics/common_game_analytics_tracker.h"
#include "sdk/ads/mediation/mo_pub_types.h"

namespace sdk {

void AnalyticsManager::Initialize() {
    // Subscribed before the SDK starts, so an answer given during the call is not missed.
    QKAppsflyerManager::OnAppsflyerInit.Subscribe(&OnAppsflyerInit);
    if (!QKAppsflyerManager::IsConsentSpecified()) {
        QKAppsflyerManager::SetUserConsent(true);
    }
    QKAppsflyerManager::Initialize();
}

void AnalyticsManager::OnAppsflyerInit(QKAppsflyerManager::InitializationStatus status) {
    // Taken off first, so a second answer cannot start the trackers again.
    QKAppsflyerManager::OnAppsflyerInit.Unsubscribe(&OnAppsflyerInit);
    // The trackers start even if the SDK failed, and before the event is raised, so listeners find
    // them running.
    CommonGameAnalyticsTracker::Initialize();
    AdAnalyticsTracker::Initialize();
    switch (status) {
        case QKAppsflyerManager::InitializationStatus::Success:
            OnAnalyticsInit.Raise(InitializationStatus::Success);
            break;
        case QKAppsflyerManager::InitializationStatus::Failed:
            OnAnalyticsInit.Raise(InitializationStatus::Failed);
            break;
        default:
            OnAnalyticsInit.Raise(InitializationStatus::None);
    }
}

void AnalyticsManager::SendEvent(const std::string& eventName, const std::optional<EventParameters>& parameters,
                                 AnalyticType analyticType) {
    // An event meant for Firebase alone shares no flag with the available channel and is dropped
    // without notice.
    if (eventName.empty() || !SharesFlag(analyticType, availableAnalytics)) {
        return;
    }
    if (parameters) {
        QKAppsflyerManager::LogRichEvent(eventName, parameters);
    } else {
        QKAppsflyerManager::LogEvent(eventName, "");
    }
}

}  // namespace sdk
