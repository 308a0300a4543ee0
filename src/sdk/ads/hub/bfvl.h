#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/json/json_value.h"
#include "foundation/singletons/singleton.h"
#include "sdk/ads/analytics/analytics_manager.h"
#include "sdk/ads/analytics/event_parameters.h"
#include "sdk/ads/hub/ab_test_data.h"
#include "sdk/ads/hub/ad_rules.h"
#include "sdk/ads/hub/player_progress.h"
#include "sdk/ads/mediation/mo_pub_types.h"

namespace sdk {

/// The game's one door to advertising, analytics and A/B tuning. The instance is there to receive the engine's hooks.
/// Its times are real seconds since the application started.
class BFVL final : public foundation::Singleton<BFVL>, public IAnalyticsService, public FixedAdDefaults {
public:
    /// The rule of its own that a placement adds to the common ones.
    enum class AdditionalCheck { None, Match, BeforeResult, AfterResult, OpenSettings, CloseSettings };

    static constexpr const char* kIsABTestEnabled = "IsABTestEnabled";
    static constexpr const char* DefaultProjectName = "glamora";

    static constexpr const char* kPlacementBanner = "banner";
    static constexpr const char* kAfterMatchInterstitial = "AfterMatch";
    static constexpr const char* kBeforeResultInterstitial = "BeforeResult";
    static constexpr const char* kAfterResultInterstitial = "AfterResult";
    static constexpr const char* kOpenSettingsInterstitial = "OpenSettings";
    static constexpr const char* kCloseSettingsInterstitial = "CloseSettings";
    static constexpr const char* kSkipTipsInterstitial = "SkipTips";
    static constexpr const char* kInactivityInterstitial = "Inactivity";
    static constexpr const char* kInGameInterstitial = "InGame";
    static constexpr const char* kAfterBackgroundInterstitial = "AfterBackground";
    static constexpr const char* kDayTipsPopupRewarded = "DayTipsPopup";
    static constexpr const char* kJewelryPopupRewarded = "JewelryPopup";
    static constexpr const char* kUpgradeRoomRewarded = "UpgradeRoom";

    /// Holds interstitials back while the rate-us popup or the request for notifications is open.
    static inline bool RateUsOrPermissionRequestActive = false;

    /// Starts analytics, ads and the A/B service, and calls back once the game may start and `delay` has passed.
    static void Initialize(engine::Action callback, float delay);
    /// Until the game has handed over its progress, no interstitial or banner is asked for. Null takes it back.
    static void SetPlayerProgress(const IPlayerProgress* progress) { _progress = progress; }

    static bool IsABTestEnabled() { return _isABTestEnabled; }
    /// Null until the start has settled it, and always with the A/B switch off.
    static const std::shared_ptr<ABTestData>& AbTestData() { return _abTestData; }
    static void SetAbTestData(std::shared_ptr<ABTestData> data) { _abTestData = std::move(data); }

    // Ads. Any callback may be empty.

    /// `continueFlowCallback` runs exactly once: when the ad has closed or failed, or at once when none is shown.
    static void TryShowInterstitial(const std::string& placement, engine::Action continueFlowCallback,
                                    bool isIgnoreCooldown = false, AdditionalCheck check = AdditionalCheck::None);
    /// Exactly one of the two runs: `success` only for a video that was watched to its end.
    static void TryShowRewarded(const std::string& adPlacement, const std::string& rewardName, engine::Action success,
                                engine::Action fail);
    static void TryShowBanner();

    static bool IsRewardedVideoAvailable();
    static bool IsInterstitialAvailable();
    static bool IsUpgradeRewardEnabled();
    /// For the day that has just ended.
    static bool IsTipsRewardEnabled();
    static float SecondsToShowNoThanksButton() { return Record().secondsToShowNoThanksButton; }
    /// What is left of the interstitials' cool-down.
    static float CoolDownTime();
    static bool IsNeedToShowRateUs() {
        return _isABTestEnabled ? Record().isNeedShowRateUsPopup : DefaultIsNeedShowRateUsPopup;
    }

    // Analytics.
    void SendSessionStart();
    static void SendLevelStart(int levelNumber, int attempt);
    static void SendLevelFinish(int levelNumber, const std::string& levelResult, int attempt);
    static void SendMatchStart(int levelNumber, int matchNumber, int attempt);
    static void SendMatchFinish(int levelNumber, int matchNumber, const std::string& matchResult, int attempt);
    void LogEvent(const std::string& eventName, const Parameters& parameters) override;
    /// An event as text, a line for its name and for each parameter.
    static std::string ToString(const std::string& eventName, const EventParameters& parameters);
    /// The same parameters with their values boxed; none for none.
    static std::optional<foundation::JsonObject> WrapParams(const std::optional<EventParameters>& parameters);

    // Periodic updates, for whatever shows the availability of ads.

    /// Runs `action` now and then every half second.
    static void StartUpdateAdsRoutine(const engine::Delegate<void()>& action);
    /// The other updates end with it, unless another is started in the same frame.
    static void StopUpdateAdsRoutine(const engine::Delegate<void()>& action);
    static void StopUpdateAdsRoutines();

private:
    struct UpdateRoutine {
        engine::Delegate<void()> action;
        engine::RoutineHandle handle;
    };

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFixedStep() override;
    void OnPause(bool isPaused) override;
    void OnFocus(bool hasFocus) override;

    static double Now() { return engine::Time::SinceStartup(); }
    /// The record in force, or the defaults before there is one.
    static const ABTestData& Record();
    static AdRules Rules();

    static engine::Routine InitRoutine(engine::Action callback, float delay);
    static void InitAds();
    static void AnalyticsManager_OnAnalyticsInit(AnalyticsManager::InitializationStatus status);
    static void BaseAdvertisingManager_OnUserConsentStatusChange(bool isConsentAvailable,
                                                                 MoPubAdActionResultType result,
                                                                 const std::string& errorDescription);
    static void InitABTest();
    static void OnLaunchGame();

    static bool AllowsInterstitial(bool isIgnoreCooldown, AdditionalCheck check);
    static bool Passes(AdditionalCheck check, const AdRules& rules);
    static void ShowInterstitial(const std::string& placement, bool isIgnoreCooldown);

    static void SendEvent(const std::string& eventName, const std::optional<EventParameters>& parameters);
    static std::string SecondsSince(double start);
    void SendAdShow(MoPubModule module, MoPubAdActionResultType result, int delay, const std::string& errorDescription,
                    const std::string& adId, const std::string& placement);
    void SendAdHide(MoPubModule module, MoPubAdActionResultType result, const std::string& errorDescription,
                    const std::string& adId, const std::string& placement);

    static engine::Routine UpdateAdsRoutine(engine::Delegate<void()> action);

    static inline const IPlayerProgress* _progress = nullptr;
    static inline bool _canStartGame = false;
    static inline bool _isABTestEnabled = false;
    static inline std::shared_ptr<ABTestData> _abTestData;
    /// When the last interstitial closed or the last video paid out; 0 before the first.
    static inline double LastAdsTime = 0.0;
    static inline double _lastAdsFinishedTime = 0.0;
    static inline double _lastUserActivityTime = 0.0;
    static inline double _levelStartTime = 0.0;
    static inline double _matchStartTime = 0.0;
    static inline std::vector<UpdateRoutine> _routines;
    static inline bool _forceStop = false;

    double _sessionStartTimeInSeconds = 0.0;
};

}  // namespace sdk
