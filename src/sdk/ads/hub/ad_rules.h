#pragma once

namespace sdk {

class ABTestData;
class IPlayerProgress;

/// The tuning that is fixed while the A/B switch is off.
struct FixedAdDefaults {
    static constexpr int DefaulShowBannerAfterLevel = 1;
    static constexpr bool DefaultIsNeedShowRateUsPopup = true;
    static constexpr bool DefaultIsNeedShowInterstitialBeforeResult = true;
    static constexpr bool DefaultIsNeedShowInterstitialAfterResult = false;
    static constexpr bool DefaultIsNeedShowInterstitialAfterBackground = true;
    static constexpr bool DefaultIsNeedShowInGameInterstitial = false;
    static constexpr int DefaultDelayBetweenInGameInterstitials = 60;
    static constexpr bool DefaultIsNeedShowSettingsOpenInterstitials = false;
    static constexpr bool DefaultIsNeedShowSettingsCloseInterstitials = false;
};

/// The numbers and switches that decide about interstitials and the banner. Times are seconds.
struct AdRules {
    /// With the A/B switch on.
    static AdRules From(const ABTestData& record);
    /// With it off: four numbers are tuned remotely, and the rest is as it stands here.
    static AdRules From(const IPlayerProgress& progress);

    int firstInterstitialLevel = 0;
    int matchesBetweenInterstitials = 0;
    double coolDown = 0.0;
    double idleTime = 0.0;
    bool showsOnInactivity = true;
    bool showsInGame = FixedAdDefaults::DefaultIsNeedShowInGameInterstitial;
    double inGameInterval = FixedAdDefaults::DefaultDelayBetweenInGameInterstitials;
    bool showsAfterBackground = FixedAdDefaults::DefaultIsNeedShowInterstitialAfterBackground;
    bool showsBeforeResult = FixedAdDefaults::DefaultIsNeedShowInterstitialBeforeResult;
    bool showsAfterResult = FixedAdDefaults::DefaultIsNeedShowInterstitialAfterResult;
    bool showsOnOpenSettings = FixedAdDefaults::DefaultIsNeedShowSettingsOpenInterstitials;
    bool showsOnCloseSettings = FixedAdDefaults::DefaultIsNeedShowSettingsCloseInterstitials;
    int firstBannerLevel = FixedAdDefaults::DefaulShowBannerAfterLevel + 1;
};

}  // namespace sdk
