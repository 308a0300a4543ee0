/*
 * Connects the ad manager's events to the senders in CommonEvents, so each ad event is reported
 * without the ad code knowing about analytics. Consent status alone goes through a stored flag,
 * which limits it to one report.
 */
#include "sdk/ads/analytics/ad_analytics_tracker.h"

#include "foundation/prefs/custom_player_prefs.h"
#include "sdk/ads/analytics/common_events.h"
#include "sdk/ads/manager/base_advertising_manager.h"

namespace sdk {
namespace {

constexpr const char* kWasUserConsentSendKey = "was_user_consent_send";

// The unnamed first argument is there only to fit the event's signature. Since the flag is stored,
// later changes of consent are not reported, in this run or the next.
void SendConsentStatusOnce(bool /*isConsentAvailable*/, MoPubAdActionResultType result,
                           const std::string& errorDescription) {
    if (!AdAnalyticsTracker::WasUserConsentSend()) {
        CommonEvents::SendGdprStatus(BaseAdvertisingManager::CurrentConsentStatus(), result, errorDescription);
        foundation::CustomPlayerPrefs::SetBool(kWasUserConsentSendKey, true, false);
    }
}

}  // namespace

// AnalyticsManager calls this once the attribution SDK has answered; ad events raised before then
// are not reported.
void AdAnalyticsTracker::Initialize() {
    BaseAdvertisingManager::OnUserConsentWindowShowed.Subscribe(&CommonEvents::SendGdprPopupShow);
    BaseAdvertisingManager::OnUserConsentStatusChange.Subscribe(&SendConsentStatusOnce);
    BaseAdvertisingManager::OnAdRequested.Subscribe(&CommonEvents::SendAdRequest);
    BaseAdvertisingManager::OnAdRespond.Subscribe(&CommonEvents::SendAdRespond);
    BaseAdvertisingManager::OnImpressionDataReceive.Subscribe(&CommonEvents::SendImpressionData);
    BaseAdvertisingManager::OnAdShow.Subscribe(&CommonEvents::SendAdShow);
    BaseAdvertisingManager::OnAdClick.Subscribe(&CommonEvents::SendAdClick);
    BaseAdvertisingManager::OnAdExpire.Subscribe(&CommonEvents::SendAdExpire);
}

bool AdAnalyticsTracker::WasUserConsentSend() {
    return foundation::CustomPlayerPrefs::GetBool(kWasUserConsentSendKey);
}

}  // namespace sdk
