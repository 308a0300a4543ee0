#pragma once

namespace sdk {

class ABTestData;
class IPlayerProgress;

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
    bool showsInGame = false;
    double inGameInterval = 0.0;
    bool showsAfterBackground = true;
    bool showsBeforeResult = true;
    bool showsAfterResult = false;
    bool showsOnOpenSettings = false;
    bool showsOnCloseSettings = false;
    int firstBannerLevel = 2;
};

}  // namespace sdk
