/*
 * Builds the game's analytics events and hands them to AnalyticsManager. Every sender ends in
 * Send, which adds the current session id. Ad events first pass through SendAdStep, which forms
 * the name from the ad format, and the loading steps through SendLoadingStep, which leaves banners
 * out. SendSessionStart sets the id that later events carry, so it has to come before them.
 */
#include "sdk/ads/analytics/common_events.h"

#include <map>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "foundation/extensions/date_time.h"
#include "sdk/ads/analytics/analytics_manager.h"
#include "sdk/ads/attribution/qk_appsflyer_events.h"

namespace sdk {
namespace {

using std::to_string;

// These words become part of the event names, so changing one renames the events. A module missing
// here sends no ad step at all.
const std::map<MoPubModule, std::string_view> moduleToType{
    {MoPubModule::Banner, "banner"},
    {MoPubModule::Interstitial, "interstitial"},
    {MoPubModule::RewardedVideo, "video"},
};

// Fixed notation, without an exponent even for tiny amounts: 0.5 becomes 0.50000000000000000. A
// float is widened first, so 0.01f comes out as 0.00999999977648258.
std::string With17Decimals(double number) {
    return fmt::format("{:.17f}", number);
}

// An empty level id is left out and not sent as an empty value. Because insert keeps a key that is
// already there, a level_id among the optional parameters counts only when levelId is empty.
EventParameters LevelExtras(const std::string& levelId, const EventParameters& optionalParameters) {
    EventParameters extras;
    if (!levelId.empty()) {
        extras["level_id"] = levelId;
    }
    extras.insert(optionalParameters.begin(), optionalParameters.end());
    return extras;
}

}  // namespace

void DescribeEnum(engine::TypeBuilder<CommonEvents::LevelResult>& type) {
    using enum CommonEvents::LevelResult;
    // SendLevelFinish and SendSubLevelFinish report the result by name, so a changed name here
    // changes the status they send.
    type.Values({{"Complete", Complete}, {"Fail", Fail}, {"Exit", Exit}, {"Reload", Reload}, {"Skip", Skip}});
}

void DescribeEnum(engine::TypeBuilder<CommonEvents::UnlockType>& type) {
    using enum CommonEvents::UnlockType;
    type.Values({{"Free", Free},
                 {"InApp", InApp},
                 {"Ads", Ads},
                 {"Progress", Progress},
                 {"Roulette", Roulette},
                 {"DailyGift", DailyGift},
                 {"Other", Other}});
}

// The session id overwrites one that the caller passed in. The trailing parameters only fill gaps:
// they can replace neither the session id nor a value the event has set itself.
void CommonEvents::Send(const std::string& eventName, EventParameters parameters, const EventParameters& trailing) {
    parameters["session_id"] = sessionId;
    parameters.insert(trailing.begin(), trailing.end());
    AnalyticsManager::SendEvent(eventName, parameters, AnalyticsManager::AnalyticType::Appsflyer);
}

void CommonEvents::SendAdStep(MoPubModule module, std::string_view step, EventParameters parameters) {
    // An interstitial with the step "show" becomes mopub_interstitial_show, and a rewarded video
    // mopub_video_show.
    if (const auto word = moduleToType.find(module); word != moduleToType.end()) {
        Send(fmt::format("mopub_{}_{}", word->second, step), std::move(parameters));
    }
}

// Used for request, answer and expire. Banners are dropped here, but their shows and clicks are
// still reported, since those go straight to SendAdStep.
void CommonEvents::SendLoadingStep(MoPubModule module, std::string_view step, EventParameters parameters) {
    if (module != MoPubModule::Banner) {
        SendAdStep(module, step, std::move(parameters));
    }
}

void CommonEvents::SendSessionStart() {
    const std::chrono::duration<double, std::milli> sinceYearOne =
        engine::Time::ToLocal(engine::Time::UtcNow()) - foundation::kMinDateTime;
    // The id is the local time in milliseconds since kMinDateTime, written as text. It is set
    // before the send, so session_start already belongs to the new session.
    sessionId = With17Decimals(sinceYearOne.count());
    Send("session_start", {});
}

void CommonEvents::SendSessionFinish(int sessionLengthInSeconds) {
    Send("session_finish", {{"time", to_string(sessionLengthInSeconds)}});
}

void CommonEvents::SendGdprPopupShow() {
    Send("gdpr_popup_show", {});
}

void CommonEvents::SendGdprStatus(MoPubConsentStatus consentStatus, MoPubAdActionResultType result,
                                  const std::string& errorDescription) {
    // Both enums go out as names, not numbers, so reordering their values does not change the
    // reports.
    Send("gdpr_status", {{"consent_status", engine::NameOf(consentStatus)},
                         {"status", engine::NameOf(result)},
                         {"error_description", errorDescription}});
}

void CommonEvents::SendAdRequest(MoPubModule module, const std::string& adId) {
    SendLoadingStep(module, "request", {{"unit_id", adId}});
}

void CommonEvents::SendAdRespond(MoPubModule module, int delay, MoPubAdActionResultType result,
                                 const std::string& errorDescription, const std::string& adId) {
    // The event is called "answer", and failed loads are sent as well, told apart by status and
    // error text.
    SendLoadingStep(module, "answer",
                    {{"delay", to_string(delay)},
                     {"unit_id", adId},
                     {"status", engine::NameOf(result)},
                     {"error_description", errorDescription}});
}

void CommonEvents::SendAdShow(MoPubModule module, MoPubAdActionResultType result, int delay,
                              const std::string& errorDescription, const std::string& adId,
                              const std::string& placement) {
    SendAdStep(module, "show",
               {{"delay", to_string(delay)},
                {"placement", placement},
                {"unit_id", adId},
                {"status", engine::NameOf(result)},
                {"error_description", errorDescription}});
}

void CommonEvents::SendAdClick(MoPubModule module, const std::string& adId, const std::string& placement) {
    SendAdStep(module, "click", {{"placement", placement}, {"unit_id", adId}});
}

void CommonEvents::SendAdExpire(MoPubModule module, int delay, const std::string& adId) {
    SendLoadingStep(module, "expire", {{"unit_id", adId}, {"delay", to_string(delay)}});
}

// The format is ignored: revenue from all formats, banners included, goes out under one event
// name, and only the unit id tells them apart.
void CommonEvents::SendImpressionData(MoPubModule /*module*/, const std::string& impressionJsonData,
                                      const std::string& adId, float revenue) {
    Send("af_mopub_ilrd_revenue", {{"unit_id", adId},
                                   {QKAppsflyerEvents::REVENUE, With17Decimals(revenue)},
                                   {"impression_json_data", impressionJsonData}});
}

// Named in full here and not built by SendAdStep, as it takes no module.
void CommonEvents::SendAdVideoReward(const std::string& adPlacement, const std::string& rewardName) {
    Send("af_mopub_video_reward", {{"placement", adPlacement}, {"reward", rewardName}});
}

void CommonEvents::SendLevelStart(int levelNumber, int attempt, const std::string& levelId,
                                  const EventParameters& optionalParameters) {
    // The level id and the caller's extras go in as trailing parameters, so they cannot change the
    // level number or the attempt.
    Send("level_start", {{"level_number", to_string(levelNumber)}, {"attempt", to_string(attempt)}},
         LevelExtras(levelId, optionalParameters));
}

// Extras follow the same rule as in SendLevelStart: an optional "time" or "status" gives way to
// the argument.
void CommonEvents::SendLevelFinish(int levelNumber, int levelTimeInSeconds, LevelResult levelResult, int attempt,
                                   const std::string& levelId, const EventParameters& optionalParameters) {
    Send("level_finish",
         {{"level_number", to_string(levelNumber)},
          {"time", to_string(levelTimeInSeconds)},
          {"status", engine::NameOf(levelResult)},
          {"attempt", to_string(attempt)}},
         LevelExtras(levelId, optionalParameters));
}

// Takes no extras, unlike the level events, so it carries just the two numbers and the session id.
void CommonEvents::SendSubLevelStart(int levelNumber, int subLevelNumber) {
    Send("sublevel_start", {{"level_number", to_string(levelNumber)}, {"sublevel_number", to_string(subLevelNumber)}});
}

void CommonEvents::SendSubLevelFinish(int levelNumber, int subLevelNumber, int timeInSeconds, LevelResult result) {
    Send("sublevel_finish", {{"sublevel_number", to_string(subLevelNumber)},
                             {"time", to_string(timeInSeconds)},
                             {"status", engine::NameOf(result)},
                             {"level_number", to_string(levelNumber)}});
}

void CommonEvents::SendUnlockContent(int levelNumber, UnlockType unlockType, const std::string& contentCategory,
                                     const std::string& contentName) {
    // The unlock type is sent by the name given in DescribeEnum above; the category and name go
    // out just as the caller wrote them, even if empty.
    Send("unlock_content", {{"level_number", to_string(levelNumber)},
                            {"unlock_type", engine::NameOf(unlockType)},
                            {"category", contentCategory},
                            {"name", contentName}});
}

}  // namespace sdk
