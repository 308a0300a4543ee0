/*
 * Turns session, level, match and ad happenings into named events with text parameters and passes
 * them through SendEvent to AnalyticsManager. The start calls store a time that the matching
 * finish calls measure from, so a start has to come before its finish. Ad events arrive by
 * themselves from BaseAdvertisingManager while the instance is active. ToString and WrapParams
 * send nothing; they just convert parameters to other forms.
 */
#include "sdk/ads/hub/bfvl.h"
#include "sdk/ads/manager/base_advertising_manager.h"

namespace sdk {
namespace {

using std::to_string;

EventParameters AdParameters(MoPubAdActionResultType result, const std::string& errorDescription,
                             const std::string& adId, const std::string& placement) {
    return {
        {"placement", placement},
        {"unit_id", adId},
        {"status", engine::NameOf(result)},
        {"error_description", errorDescription},
    };
}

}  // namespace

void BFVL::OnActivated() {
    // The same two pairs are taken off in OnDeactivated; a subscription added here needs its
    // counterpart there.
    BaseAdvertisingManager::OnAdShow.Subscribe(this, &BFVL::SendAdShow);
    BaseAdvertisingManager::OnAdHide.Subscribe(this, &BFVL::SendAdHide);
}

void BFVL::OnDeactivated() {
    BaseAdvertisingManager::OnAdShow.Unsubscribe(this, &BFVL::SendAdShow);
    BaseAdvertisingManager::OnAdHide.Unsubscribe(this, &BFVL::SendAdHide);
}

void BFVL::OnFocus(bool hasFocus) {
    if (hasFocus) {
        // Gaining focus restarts the session clock without sending session_start, so the time in
        // session_finish covers the stretch since focus came back, not the whole run.
        _sessionStartTimeInSeconds = Now();
    } else {
        SendEvent("session_finish", EventParameters{{"time", SecondsSince(_sessionStartTimeInSeconds)}});
    }
}

void BFVL::SendSessionStart() {
    _sessionStartTimeInSeconds = Now();
    SendEvent("session_start", std::nullopt);
}

void BFVL::SendLevelStart(int levelNumber, int attempt) {
    // One clock serves all levels: a second start overwrites the first, and a finish with no start
    // before it counts from 0, the launch of the application.
    _levelStartTime = Now();
    const EventParameters parameters{{"level_number", to_string(levelNumber)}, {"attempt", to_string(attempt)}};
    SendEvent("level_start", parameters);
}

void BFVL::SendLevelFinish(int levelNumber, const std::string& levelResult, int attempt) {
    const EventParameters parameters{
        {"level_number", to_string(levelNumber)},
        {"time", SecondsSince(_levelStartTime)},
        {"status", levelResult},
        {"attempt", to_string(attempt)},
    };
    SendEvent("level_finish", parameters);
}

void BFVL::SendMatchStart(int levelNumber, int matchNumber, int attempt) {
    _matchStartTime = Now();
    const EventParameters parameters{
        {"level_number", to_string(levelNumber)},
        {"match_number", to_string(matchNumber)},
        {"attempt", to_string(attempt)},
    };
    SendEvent("match_start", parameters);
}

void BFVL::SendMatchFinish(int levelNumber, int matchNumber, const std::string& matchResult, int attempt) {
    const EventParameters parameters{
        {"level_number", to_string(levelNumber)}, {"match_number", to_string(matchNumber)},
        {"time", SecondsSince(_matchStartTime)},  {"status", matchResult},
        {"attempt", to_string(attempt)},
    };
    SendEvent("match_finish", parameters);
}

void BFVL::SendAdShow(MoPubModule module, MoPubAdActionResultType result, int /*delay*/,
                      const std::string& errorDescription, const std::string& adId, const std::string& placement) {
    // The event name is the module's name with a suffix, and the delay is left out of the
    // parameters.
    SendEvent(engine::NameOf(module) + "_Show", AdParameters(result, errorDescription, adId, placement));
}

void BFVL::SendAdHide(MoPubModule module, MoPubAdActionResultType result, const std::string& errorDescription,
                      const std::string& adId, const std::string& placement) {
    SendEvent(engine::NameOf(module) + "_Hide", AdParameters(result, errorDescription, adId, placement));
}

void BFVL::LogEvent(const std::string& eventName, const Parameters& parameters) {
    SendEvent(eventName, parameters);
}

void BFVL::SendEvent(const std::string& eventName, const std::optional<EventParameters>& parameters) {
    AnalyticsManager::SendEvent(eventName, parameters, AnalyticsManager::AnalyticType::Appsflyer);
}

std::string BFVL::SecondsSince(double start) {
    // The cast drops the fraction, so 12.9 seconds are sent as "12".
    return to_string(static_cast<int>(Now() - start));
}

std::string BFVL::ToString(const std::string& eventName, const EventParameters& parameters) {
    // For level_start with attempt 2 the text is an empty line, then level_start, then attempt=2.
    std::string text = "\n" + eventName;
    for (const auto& [key, value] : parameters) {
        text += "\n" + key + "=" + value;
    }
    return text;
}

std::optional<foundation::JsonObject> BFVL::WrapParams(const std::optional<EventParameters>& parameters) {
    // No parameters and an empty set stay distinct: the first gives nullopt, the second an empty
    // object.
    if (!parameters) {
        return std::nullopt;
    }
    foundation::JsonObject wrapped;
    for (const auto& [key, value] : *parameters) {
        wrapped.insert_or_assign(key, foundation::JsonValue(value));
    }
    return wrapped;
}

}  // namespace sdk
