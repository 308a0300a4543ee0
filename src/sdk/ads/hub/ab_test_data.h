#pragma once

#include <optional>
#include <vector>

#include "sdk/web/abtest/ab_test_interfaces.h"

namespace sdk {

/// The game's A/B-tested tuning of ads and rewards. A field that the manifest does not name keeps its default.
class ABTestData final : public AbTestRecord<ABTestData> {
public:
    /// On which levels, or days, a popup offers a rewarded video: an entry of 1 means that it does.
    struct CommonRewardSettings {
        static void Describe(engine::TypeBuilder<CommonRewardSettings>& type);

        /// False for an index that neither list covers.
        bool IsOffered(int index) const;

        std::optional<std::vector<int>> rewardedMain;
        /// Repeats past the end of `rewardedMain`.
        std::optional<std::vector<int>> rewardedLoop;
        float rewardValue = 0.0f;
    };

    struct UpgradeRewardSettings : CommonRewardSettings {
        static void Describe(engine::TypeBuilder<UpgradeRewardSettings>& type) { type.Base<CommonRewardSettings>(); }
        UpgradeRewardSettings() : CommonRewardSettings{std::vector{1}, std::vector{1}} {}
    };

    struct TipsRewardSettings : CommonRewardSettings {
        static void Describe(engine::TypeBuilder<TipsRewardSettings>& type) { type.Base<CommonRewardSettings>(); }
        TipsRewardSettings() : CommonRewardSettings{std::vector{1}, std::vector{1}} {}
    };

    static void Describe(engine::TypeBuilder<ABTestData>& type);

    /// A line for each of the main values.
    std::string ToString() const;

    int minLevelForInterstitialShowing = 1;
    float delayBetweenInterstitials = 30.0f;
    bool isNeedShowInterstitialAfterBackground = true;
    bool isNeedShowInactivityInterstitial = true;
    float delayBetweenInactivityInterstitials = 60.0f;
    int minLevelForBannerShowing = 1;
    float secondsToShowNoThanksButton = 2.0f;
    bool isNeedShowRateUsPopup = true;
    int showRateUsFirstOnLevel = 6;
    int showRateUsAfterCountLevel = 15;
    int matchesBetweenInterstitials = 0;
    bool isNeedShowInterstitialBeforeResult = true;
    bool isNeedShowInterstitialAfterResult = true;
    bool isNeedShowInGameInterstitial = false;
    int delayBetweenInGameInterstitials = 60;
    bool isNeedShowSettingsOpenInterstitials = false;
    bool isNeedShowSettingsCloseInterstitials = false;
    std::optional<UpgradeRewardSettings> upgradeRewardSettings = UpgradeRewardSettings();
    std::optional<TipsRewardSettings> tipsRewardSettings = TipsRewardSettings();
};

}  // namespace sdk
