/*
 * Declares the calls through which a game reports sessions, consent, ads, levels and unlocks. The
 * calls are static and share one string, the session id, which `SendSessionStart` renews, so that
 * call has to come before the events of its session. Names and parameters go out through the
 * private `Send`, which adds the id. Match events have no form of their own and travel as
 * sub-level events.
 */
#pragma once

#include "sdk/ads/analytics/event_parameters.h"
#include "sdk/ads/mediation/mo_pub_types.h"

namespace sdk {

/// The vocabulary of the events that all the publisher's games send. Each carries the id of the foreground session.
class CommonEvents {
public:
    // Used for levels, sub-levels and matches alike, so a new value becomes possible in all three.
    enum class LevelResult { Complete, Fail, Exit, Reload, Skip };
    enum class UnlockType { Free, InApp, Ads, Progress, Roulette, DailyGift, Other };
    // Unless they are also declared at namespace scope, these friends are found only by
    // argument-dependent lookup, through the enum inside `TypeBuilder`.
    friend void DescribeEnum(engine::TypeBuilder<LevelResult>& type);
    friend void DescribeEnum(engine::TypeBuilder<UnlockType>& type);

    CommonEvents() = delete;

    /// Begins a session with a new id.
    static void SendSessionStart();
    // The caller measures the length. Call it before the next `SendSessionStart`, which replaces
    // the id that this event has to carry.
    static void SendSessionFinish(int sessionLengthInSeconds);

    static void SendGdprPopupShow();
    static void SendGdprStatus(MoPubConsentStatus consentStatus, MoPubAdActionResultType result,
                               const std::string& errorDescription);

    // The banner's requests, answers and expiries are not sent.
    static void SendAdRequest(MoPubModule module, const std::string& adId);
    // The error text comes before the ad's id. Both are strings, so the compiler does not notice a
    // swap.
    static void SendAdRespond(MoPubModule module, int delay, MoPubAdActionResultType result,
                              const std::string& errorDescription, const std::string& adId);
    // Three strings in a row: error text, ad id, placement. Here `delay` follows `result`, while
    // in `SendAdRespond` it precedes it.
    static void SendAdShow(MoPubModule module, MoPubAdActionResultType result, int delay,
                           const std::string& errorDescription, const std::string& adId, const std::string& placement);
    static void SendAdClick(MoPubModule module, const std::string& adId, const std::string& placement);
    static void SendAdExpire(MoPubModule module, int delay, const std::string& adId);
    static void SendImpressionData(MoPubModule module, const std::string& impressionJsonData, const std::string& adId,
                                   float revenue);
    static void SendAdVideoReward(const std::string& adPlacement, const std::string& rewardName);

    // A caller with `optionalParameters` but no level id still has to pass an empty `levelId`
    // before them.
    static void SendLevelStart(int levelNumber, int attempt, const std::string& levelId = {},
                               const EventParameters& optionalParameters = {});
    static void SendLevelFinish(int levelNumber, int levelTimeInSeconds, LevelResult levelResult, int attempt,
                                const std::string& levelId = {}, const EventParameters& optionalParameters = {});
    static void SendSubLevelStart(int levelNumber, int subLevelNumber);
    static void SendSubLevelFinish(int levelNumber, int subLevelNumber, int timeInSeconds, LevelResult result);
    // Match 3 of level 12 is reported as sub-level 3 of level 12, so a game that sends both kinds
    // cannot tell them apart by the event.
    static void SendMatchStart(int levelNumber, int matchNumber) { SendSubLevelStart(levelNumber, matchNumber); }
    static void SendMatchFinish(int levelNumber, int matchNumber, int matchTimeInSeconds, LevelResult matchResult) {
        SendSubLevelFinish(levelNumber, matchNumber, matchTimeInSeconds, matchResult);
    }
    static void SendUnlockContent(int levelNumber, UnlockType unlockType, const std::string& contentCategory,
                                  const std::string& contentName);

private:
    /// The session id goes between the two sets of parameters.
    static void Send(const std::string& eventName, EventParameters parameters, const EventParameters& trailing = {});
    static void SendAdStep(MoPubModule module, std::string_view step, EventParameters parameters);
    static void SendLoadingStep(MoPubModule module, std::string_view step, EventParameters parameters);

    // One string for the whole program, empty until the first session starts.
    static inline std::string sessionId;
};

}  // namespace sdk
