/*
 * Passes consent, start-up, events and cross-promotion clicks to the Java plug-in through static
 * calls, while cross-promotion impressions go to a server over HTTP. `SetUserConsent` has to run
 * before `Initialize`, which checks the flag that it leaves. The plug-in reports its start through
 * a callback that raises `OnAppsflyerInit`.
 */
#include "sdk/ads/attribution/qk_appsflyer_manager.h"

#include "engine/platform/service_addresses.h"
#include "sdk/ads/attribution/qk_appsflyer_events.h"
#include "sdk/ads/attribution/qk_appsflyer_settings.h"
#include "sdk/ads/consent_gate.h"
#include "sdk/native/bridge/qk_android_java_callback.h"
#include "sdk/native/bridge/qk_android_java_singletone.h"
#include "sdk/web/http/engine_http_client.h"

namespace sdk {
namespace {

using Plugin = QKAndroidJavaSingletone<QKAppsflyerManager>;

/// The keys and the values as two arrays, both null without parameters.
std::pair<engine::JavaValue, engine::JavaValue> ToArrays(const std::optional<EventParameters>& parameters) {
    // Parameters that are present but empty give two empty arrays, not null.
    if (!parameters) {
        return {};
    }
    engine::JavaStrings keys;
    engine::JavaStrings values;
    // One loop fills both arrays, so a key and its value share an index: a=1, b=2 becomes [a, b]
    // and [1, 2].
    for (const auto& [key, value] : *parameters) {
        keys.emplace_back(key);
        values.emplace_back(value);
    }
    return {std::move(keys), std::move(values)};
}

}  // namespace

void QKAppsflyerManager::Describe(engine::TypeBuilder<QKAppsflyerManager>& type) {
    type.StaticMethod("SetUserConsent", &SetUserConsent);
}

void QKAppsflyerManager::SetUserConsent(bool isConsentAvailable) {
    Plugin::CallStatic(METHOD_SET_CONSENT, {isConsentAvailable});
    // Records that a choice was passed on, not which one, so a refusal also lets `Initialize` go
    // ahead.
    isConsentSpecified = true;
}

void QKAppsflyerManager::Initialize(std::optional<bool> isDebug) {
    // The quit is only requested and control comes back here, so the plug-in call has to be
    // skipped as well.
    if (RequireConsentCall(isConsentSpecified)) {
        Plugin::CallStatic(METHOD_INIT,
                           {QKAppsflyerSettings::DevKey(), isDebug.value_or(foundation::CustomDebug::Enable()),
                            QKAndroidJavaCallback::ProxyCallback(&OnTrackingStarted)});
    }
}

void QKAppsflyerManager::LogEvent(const std::string& eventName, const std::string& value) {
    // `LogEvent("TEST", "080")` sends the event TEST with the single pair af_param_1 = 080.
    LogRichEvent(eventName, EventParameters{{QKAppsflyerEvents::PARAM_1, value}});
}

void QKAppsflyerManager::LogRichEvent(const std::string& eventName, const std::optional<EventParameters>& parameters) {
    // The count is 0 for both absent and empty parameters; only the arrays tell the two apart.
    const int count = parameters ? static_cast<int>(parameters->size()) : 0;
    const auto [keys, values] = ToArrays(parameters);
    Plugin::CallStatic(METHOD_LOG_RICH_EVENT, {eventName, count, keys, values});
}

void QKAppsflyerManager::TrackCrossPromoClick(const std::string& appId, const std::string& campaignName,
                                              const std::optional<EventParameters>& parameters) {
    const auto [keys, values] = ToArrays(parameters);
    Plugin::CallStatic(METHOD_TRACK_CROSS_PROMO_CLICK, {appId, campaignName, keys, values});
}

void QKAppsflyerManager::TrackCrossPromoImpression(const std::string& appId, const EventParameters& parameters,
                                                   std::function<void(bool)> callback) {
    const auto client = std::make_shared<EngineHttpClient>(ImpressionEndpoint());
    const auto request = client->Get("/" + appId);
    request->Parameters().insert(parameters.begin(), parameters.end());
    const auto sending = request->SendAsync({});
    // This method returns before the answer arrives. The lambda's copy of `client` keeps the
    // client alive until then.
    sending.OnCompleted([client, sending, callback = std::move(callback)] {
        if (callback) {
            // The status is tested first, so the result is read only after a successful sending. A
            // failed sending gives false, and so does an answer with another code, such as 204.
            callback(sending.Status() == engine::TaskStatus::Succeeded &&
                     sending.Result()->ResponseCode() == HttpResponseCode::Ok);
        }
    });
}

const std::string& QKAppsflyerManager::ImpressionEndpoint() {
    return engine::ServiceAddresses::Get().impressions;
}

}  // namespace sdk
