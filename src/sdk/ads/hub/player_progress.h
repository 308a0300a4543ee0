#pragma once

namespace sdk {

/// What the ad rules need to know of the game's saved progress.
class IPlayerProgress {
public:
    virtual ~IPlayerProgress() = default;

    // All counted from 0.
    virtual int CurrentLevel() const = 0;
    virtual int CurrentDay() const = 0;
    /// Of the stages started since the launch.
    virtual int MatchesCounter() const = 0;

    // What stands in for the A/B record while the A/B switch is off. Times are seconds.
    virtual int CoolDownTime() const = 0;
    virtual int UserNoActivityTimeShowAds() const = 0;
    virtual int LevelToStartInterstitialShowing() const = 0;
    virtual int MatchesBetweenInterstitials() const = 0;
};

}  // namespace sdk
