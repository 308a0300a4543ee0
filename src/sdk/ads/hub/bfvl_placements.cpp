/*
 * Decides whether an ad may be shown, passes the request to BaseAdvertisingManager and keeps the
 * times that later decisions rest on. Interstitials are asked for by the game, or by OnFixedStep
 * and OnPause through ShowInterstitial; both ways meet in TryShowInterstitial. The limits come
 * from Rules, and the answer callbacks update LastAdsTime and _lastAdsFinishedTime, from which the
 * cool-down and the in-game interval are measured.
 */
#include <algorithm>

#include "engine/input/input.h"
#include "sdk/ads/analytics/common_events.h"
#include "sdk/ads/hub/bfvl.h"
#include "sdk/ads/manager/base_advertising_manager.h"
#include "sdk/native/bridge/reachability_handler.h"

namespace sdk {
namespace {

BaseAdvertisingManager& Ads() {
    return *engine::Ref<BaseAdvertisingManager>(BaseAdvertisingManager::Instance());
}

void RunIfAny(const engine::Action& callback) {
    if (callback) {
        callback();
    }
}

}  // namespace

// With the A/B switch off this dereferences _progress, so callers test it for null first.
AdRules BFVL::Rules() {
    return _isABTestEnabled ? AdRules::From(Record()) : AdRules::From(*_progress);
}

void BFVL::TryShowInterstitial(const std::string& placement, engine::Action continueFlowCallback, bool isIgnoreCooldown,
                               AdditionalCheck check) {
    if (!Ads().IsAdModuleAvailable(MoPubModule::Interstitial) || !AllowsInterstitial(isIgnoreCooldown, check)) {
        RunIfAny(continueFlowCallback);
        return;
    }
    Ads().TryShowAdByModule(MoPubModule::Interstitial, placement,
                            [continueFlow = std::move(continueFlowCallback)](MoPubAdShowResultType) {
                                // Runs for a failed showing too, so that also restarts the
                                // cool-down and the in-game interval.
                                LastAdsTime = Now();
                                _lastAdsFinishedTime = Now();
                                RunIfAny(continueFlow);
                            });
}

bool BFVL::AllowsInterstitial(bool isIgnoreCooldown, AdditionalCheck check) {
    if (_progress == nullptr || RateUsOrPermissionRequestActive) {
        return false;
    }
    const AdRules rules = Rules();
    // 0 stands for no ad yet, so the first interstitial has no cool-down to wait for.
    const bool hasCooledDown = LastAdsTime == 0.0 || Now() - LastAdsTime > rules.coolDown;
    return _progress->CurrentLevel() >= rules.firstInterstitialLevel && Passes(check, rules) &&
           (isIgnoreCooldown || hasCooledDown);
}

bool BFVL::Passes(AdditionalCheck check, const AdRules& rules) {
    switch (check) {
        case AdditionalCheck::None:
            return true;
        case AdditionalCheck::Match:
            // With 2 matches between ads the divisor is 3, so counters 0, 3 and 6 pass. The 64-bit
            // sum keeps the largest int from overflowing.
            return _progress->MatchesCounter() % (std::int64_t{rules.matchesBetweenInterstitials} + 1) == 0;
        case AdditionalCheck::BeforeResult:
            return rules.showsBeforeResult;
        case AdditionalCheck::AfterResult:
            return rules.showsAfterResult;
        case AdditionalCheck::OpenSettings:
            return rules.showsOnOpenSettings;
        case AdditionalCheck::CloseSettings:
            return rules.showsOnCloseSettings;
    }
    return true;
}

void BFVL::ShowInterstitial(const std::string& placement, bool isIgnoreCooldown) {
    // The callback runs on a refusal as well, so the idle clock restarts and OnFixedStep does not
    // ask for the inactivity ad again on the very next step.
    TryShowInterstitial(placement, [] { _lastUserActivityTime = Now(); }, isIgnoreCooldown);
}

void BFVL::OnFixedStep() {
    if (!_canStartGame || _progress == nullptr) {
        return;
    }
    if (engine::Input::IsPointerHeld()) {
        _lastUserActivityTime = Now();
    }
    const AdRules rules = Rules();
    if (rules.showsOnInactivity && Now() - _lastUserActivityTime > rules.idleTime) {
        ShowInterstitial(kInactivityInterstitial, false);
    }
    if (rules.showsInGame && Now() - _lastAdsFinishedTime > rules.inGameInterval) {
        ShowInterstitial(kInGameInterstitial, true);
    }
}

void BFVL::OnPause(bool isPaused) {
    if (!isPaused && _canStartGame && _progress != nullptr && Rules().showsAfterBackground) {
        ShowInterstitial(kAfterBackgroundInterstitial, false);
    }
}

void BFVL::TryShowRewarded(const std::string& adPlacement, const std::string& rewardName, engine::Action success,
                           engine::Action fail) {
    Ads().TryShowAdByModule(MoPubModule::RewardedVideo, adPlacement, [=](MoPubAdShowResultType result) {
        _lastAdsFinishedTime = Now();
        if (result != MoPubAdShowResultType::Success) {
            RunIfAny(fail);
            return;
        }
        // A skipped or failed video has returned by now: it restarts the in-game interval but
        // leaves the interstitials' cool-down as it was.
        LastAdsTime = Now();
        CommonEvents::SendAdVideoReward(adPlacement, rewardName);
        RunIfAny(success);
    });
}

void BFVL::TryShowBanner() {
    if (_progress != nullptr && _progress->CurrentLevel() >= Rules().firstBannerLevel) {
        Ads().TryShowAdByModule(MoPubModule::Banner, kPlacementBanner, nullptr);
    }
}

bool BFVL::IsRewardedVideoAvailable() {
    return ReachabilityHandler::Instance().IsReachable() && Ads().IsAdModuleAvailable(MoPubModule::RewardedVideo);
}

bool BFVL::IsInterstitialAvailable() {
    return ReachabilityHandler::Instance().IsReachable() && Ads().IsAdModuleAvailable(MoPubModule::Interstitial);
}

bool BFVL::IsUpgradeRewardEnabled() {
    const auto& schedule = Record().upgradeRewardSettings;
    // With the switch off the reward is on offer at any level; with it on, a missing progress or
    // schedule means no offer.
    return !_isABTestEnabled || (_progress != nullptr && schedule && schedule->IsOffered(_progress->CurrentLevel()));
}

bool BFVL::IsTipsRewardEnabled() {
    const auto& schedule = Record().tipsRewardSettings;
    // The day counter has already moved on, so on day 3 the schedule is asked about day 2.
    return !_isABTestEnabled || (_progress != nullptr && schedule && schedule->IsOffered(_progress->CurrentDay() - 1));
}

float BFVL::CoolDownTime() {
    if (!_canStartGame || _progress == nullptr) {
        return 0.0f;
    }
    // With a cool-down of 60 s and an ad 45 s ago, 15 is left; after 80 s, -20 is raised to 0.
    return static_cast<float>(std::max(Rules().coolDown - (Now() - LastAdsTime), 0.0));
}

}  // namespace sdk
