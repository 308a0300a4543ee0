/*
 * Builds the set of rules for interstitials and the banner from one of two sources: the A/B
 * record, or the player's progress with its four remotely tuned numbers. Both raise a negative
 * match count to 0.
 */
#include "sdk/ads/hub/ad_rules.h"

#include <algorithm>

#include "sdk/ads/hub/ab_test_data.h"
#include "sdk/ads/hub/player_progress.h"

namespace sdk {

// The initializers have to keep the order in which `AdRules` declares its fields. The banner's
// default level is 1 + 1 = 2, so a record with 5 gives 2, and one with 1 gives 1.
AdRules AdRules::From(const ABTestData& record) {
    return {
        .firstInterstitialLevel = record.minLevelForInterstitialShowing,
        .matchesBetweenInterstitials = std::max(record.matchesBetweenInterstitials, 0),
        .coolDown = record.delayBetweenInterstitials,
        .idleTime = record.delayBetweenInactivityInterstitials,
        .showsOnInactivity = record.isNeedShowInactivityInterstitial,
        .showsInGame = record.isNeedShowInGameInterstitial,
        .inGameInterval = static_cast<double>(record.delayBetweenInGameInterstitials),
        .showsAfterBackground = record.isNeedShowInterstitialAfterBackground,
        .showsBeforeResult = record.isNeedShowInterstitialBeforeResult,
        .showsAfterResult = record.isNeedShowInterstitialAfterResult,
        .showsOnOpenSettings = record.isNeedShowSettingsOpenInterstitials,
        .showsOnCloseSettings = record.isNeedShowSettingsCloseInterstitials,
        // The record can bring the banner forward, but not put it off.
        .firstBannerLevel = std::min(record.minLevelForBannerShowing, AdRules().firstBannerLevel),
    };
}

// Fields not named here keep the defaults of `AdRules`: no interstitial after the result, for
// example, and the banner from level 2.
AdRules AdRules::From(const IPlayerProgress& progress) {
    return {
        .firstInterstitialLevel = progress.LevelToStartInterstitialShowing(),
        .matchesBetweenInterstitials = std::max(progress.MatchesBetweenInterstitials(), 0),
        .coolDown = static_cast<double>(progress.CoolDownTime()),
        .idleTime = static_cast<double>(progress.UserNoActivityTimeShowAds()),
    };
}

}  // namespace sdk
