#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/reflect/type_builder.h"
#include "sdk/ads/analytics/event_parameters.h"

namespace sdk {

/// The wrapper of the attribution plug-in.
class QKAppsflyerManager {
public:
    enum class InitializationStatus { None, Success, Failed };

    static constexpr const char* METHOD_SET_CONSENT = "QKAppsflyerSetUserConsent";
    static constexpr const char* METHOD_INIT = "QKAppsflyerInit";
    static constexpr const char* METHOD_LOG_RICH_EVENT = "QKAppsflyerLogRichEvent";
    static constexpr const char* METHOD_TRACK_CROSS_PROMO_CLICK = "QKAppsflyerTrackCrossPromoClick";
    static constexpr const char* METHOD_TRACK_CROSS_PROMO_SHOW = "QKAppsflyerTrackCrossPromoShow";

    static inline engine::Event<InitializationStatus> OnAppsflyerInit;

    QKAppsflyerManager() = delete;
    static void Describe(engine::TypeBuilder<QKAppsflyerManager>& type);

    /// The privacy flow calls it by name.
    static void SetUserConsent(bool isConsentAvailable);
    static bool IsConsentSpecified() { return isConsentSpecified; }
    /// Quits the application unless `SetUserConsent` came first. By default, development builds debug.
    static void Initialize(std::optional<bool> isDebug = std::nullopt);

    /// An event with one free parameter.
    static void LogEvent(const std::string& eventName, const std::string& value);
    static void LogRichEvent(const std::string& eventName, const std::optional<EventParameters>& parameters);

    static void TrackCrossPromoClick(const std::string& appId, const std::string& campaignName,
                                     const std::optional<EventParameters>& parameters);
    /// `callback` may be empty. It is told whether the server answered 200.
    static void TrackCrossPromoImpression(const std::string& appId, const EventParameters& parameters,
                                          std::function<void(bool)> callback);
    static const std::string& ImpressionEndpoint();

private:
    static void OnTrackingStarted(int status) { OnAppsflyerInit.Raise(static_cast<InitializationStatus>(status)); }

    static inline bool isConsentSpecified = false;
};

}  // namespace sdk
