/*
 * Describes the A/B-tested record to reflection, decides from its reward lists whether a rewarded
 * video is offered, and prints the record as text. `Describe` and `ToString` each keep their own
 * list of fields, so a new field has to be added to both to be loaded by name and to be printed.
 */
#include "sdk/ads/hub/ab_test_data.h"

#include <fmt/format.h>

namespace sdk {

// The upgrade and tips settings name this type as their base in their own `Describe`, so a field
// added here reaches both.
void ABTestData::CommonRewardSettings::Describe(engine::TypeBuilder<CommonRewardSettings>& type) {
    type.Field("rewardedMain", &CommonRewardSettings::rewardedMain);
    type.Field("rewardedLoop", &CommonRewardSettings::rewardedLoop);
    type.Field("rewardValue", &CommonRewardSettings::rewardValue);
}

// `rewardedMain` is used up first, then `rewardedLoop` repeats. With main {1, 0, 0} and loop {0,
// 1}, index 0 is offered; index 4 gives (4 - 3) % 2 = 1, also offered; index 5 gives 2 % 2 = 0,
// not offered. With the default {1} and {1}, every index from 0 up is offered.
bool ABTestData::CommonRewardSettings::IsOffered(int index) const {
    // Has to come before the cast, which would turn -1 into a huge position that falls into the
    // loop.
    if (index < 0) {
        return false;
    }
    const auto position = static_cast<std::size_t>(index);
    // A missing main list counts as empty, so the loop then starts at index 0.
    const std::size_t mainLength = rewardedMain ? rewardedMain->size() : 0;
    if (position < mainLength) {
        return (*rewardedMain)[position] == 1;
    }
    // The test for an empty loop also guards the remainder below, which would otherwise divide by
    // zero.
    return rewardedLoop && !rewardedLoop->empty() &&
           (*rewardedLoop)[(position - mainLength) % rewardedLoop->size()] == 1;
}

void ABTestData::Describe(engine::TypeBuilder<ABTestData>& type) {
    type.Field("minLevelForInterstitialShowing", &ABTestData::minLevelForInterstitialShowing);
    type.Field("delayBetweenInterstitials", &ABTestData::delayBetweenInterstitials);
    type.Field("isNeedShowInterstitialAfterBackground", &ABTestData::isNeedShowInterstitialAfterBackground);
    type.Field("isNeedShowInactivityInterstitial", &ABTestData::isNeedShowInactivityInterstitial);
    type.Field("delayBetweenInactivityInterstitials", &ABTestData::delayBetweenInactivityInterstitials);
    type.Field("minLevelForBannerShowing", &ABTestData::minLevelForBannerShowing);
    type.Field("secondsToShowNoThanksButton", &ABTestData::secondsToShowNoThanksButton);
    type.Field("isNeedShowRateUsPopup", &ABTestData::isNeedShowRateUsPopup);
    type.Field("showRateUsFirstOnLevel", &ABTestData::showRateUsFirstOnLevel);
    type.Field("showRateUsAfterCountLevel", &ABTestData::showRateUsAfterCountLevel);
    type.Field("matchesBetweenInterstitials", &ABTestData::matchesBetweenInterstitials);
    type.Field("isNeedShowInterstitialBeforeResult", &ABTestData::isNeedShowInterstitialBeforeResult);
    type.Field("isNeedShowInterstitialAfterResult", &ABTestData::isNeedShowInterstitialAfterResult);
    type.Field("isNeedShowInGameInterstitial", &ABTestData::isNeedShowInGameInterstitial);
    type.Field("delayBetweenInGameInterstitials", &ABTestData::delayBetweenInGameInterstitials);
    type.Field("isNeedShowSettingsOpenInterstitials", &ABTestData::isNeedShowSettingsOpenInterstitials);
    type.Field("isNeedShowSettingsCloseInterstitials", &ABTestData::isNeedShowSettingsCloseInterstitials);
    // The two reward settings are optional, so code that reads them has to check that they are
    // there, even though both have a default.
    type.Field("upgradeRewardSettings", &ABTestData::upgradeRewardSettings);
    type.Field("tipsRewardSettings", &ABTestData::tipsRewardSettings);
}

std::string ABTestData::ToString() const {
    std::string text;
    // `value` is taken by copy, so `T` is the plain type and the comparison with `bool` below
    // holds for the fields passed in.
    const auto add = [&text]<class T>(std::string_view name, T value) {
        // fmt would write a bool as true or false in lower case; this branch writes True or False.
        if constexpr (std::same_as<T, bool>) {
            text += fmt::format("{} = {}\n", name, value ? "True" : "False");
        } else {
            text += fmt::format("{} = {}\n", name, value);
        }
    };
    add("minLevelForInterstitialShowing", minLevelForInterstitialShowing);
    add("delayBetweenInterstitials", delayBetweenInterstitials);
    add("minLevelForBannerShowing", minLevelForBannerShowing);
    add("isNeedShowInterstitialAfterBackground", isNeedShowInterstitialAfterBackground);
    add("isNeedShowInactivityInterstitial", isNeedShowInactivityInterstitial);
    add("delayBetweenInactivityInterstitials", delayBetweenInactivityInterstitials);
    add("secondsToShowNoThanksButton", secondsToShowNoThanksButton);
    add("isNeedShowRateUsPopup", isNeedShowRateUsPopup);
    add("showRateUsFirstOnLevel", showRateUsFirstOnLevel);
    add("showRateUsAfterCountLevel", showRateUsAfterCountLevel);
    // The labels are plain text, not tied to the fields: this one and the next two start with a
    // capital, which the field names do not.
    add("MatchesBetweenInterstitials", matchesBetweenInterstitials);
    add("IsNeedShowInterstitialBeforeResult", isNeedShowInterstitialBeforeResult);
    add("IsNeedShowInterstitialAfterResult", isNeedShowInterstitialAfterResult);
    add("isNeedShowSettingsOpenInterstitials", isNeedShowSettingsOpenInterstitials);
    add("isNeedShowSettingsCloseInterstitials", isNeedShowSettingsCloseInterstitials);
    return text;
}

}  // namespace sdk
