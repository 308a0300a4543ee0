/*
 * Runs the service with one record of ad settings and logs all its fields as text once the service
 * is ready. `Describe` sets the names used in JSON, `ToString` those used in the log.
 */
#include "sdk/web/abtest/demo/demo_v2.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "sdk/web/abtest/ab_test_service.h"
#include "sdk/web/abtest/v2/ab_test_service_settings.h"

namespace sdk::AbTest::Demo::V2 {

void GameTestData::Describe(engine::TypeBuilder<GameTestData>& type) {
    type.Field("MinLevelForInterstitialShowing", &GameTestData::MinLevelForInterstitialShowing);
    type.Field("MatchesBetweenInterstitials", &GameTestData::MatchesBetweenInterstitials);
    type.Field("DelayBetweenInterstitials", &GameTestData::DelayBetweenInterstitials);
    type.Field("MinLevelForBannerShowing", &GameTestData::MinLevelForBannerShowing);
    // For the three flags the JSON name differs from the member name. Renaming a member changes
    // nothing for a manifest, but changing the text here would leave the old JSON member ignored
    // and the flag at its default.
    type.Field("isNeedShowInterstitialAfterResult", &GameTestData::AllowsInterstitialAfterResult);
    type.Field("isNeedShowInterstitialAfterBackground", &GameTestData::AllowsInterstitialAfterBackground);
    type.Field("isNeedShowInactivityInterstitial", &GameTestData::AllowsInactivityInterstitial);
}

std::string GameTestData::ToString() const {
    std::string text;
    const auto addNumber = [&](const char* name, int value) { text += fmt::format("{} = {}\n", name, value); };
    const auto addFlag = [&](const char* name, bool isOn) {
        text += fmt::format("{} = {}\n", name, isOn ? "True" : "False");
    };
    // Each line ends in a line break, the last one too; the first is
    // "MinLevelForInterstitialShowing = 4" by default. A new member has to be added here as well
    // as in `Describe`, or it is missing from the log.
    addNumber("MinLevelForInterstitialShowing", MinLevelForInterstitialShowing);
    addNumber("MatchesBetweenInterstitials", MatchesBetweenInterstitials);
    addNumber("DelayBetweenInterstitials", DelayBetweenInterstitials);
    addNumber("MinLevelForBannerShowing", MinLevelForBannerShowing);
    addFlag("AllowsInterstitialAfterResult", AllowsInterstitialAfterResult);
    addFlag("AllowsInterstitialAfterBackground", AllowsInterstitialAfterBackground);
    addFlag("AllowsInactivityInterstitial", AllowsInactivityInterstitial);
    return text;
}

void DemoController::OnCreated() {
    ApiClient::V2::AbTestServiceSettings settings;
    settings.SetTestData(std::make_shared<GameTestData>());
    StartService(settings);
}

void DemoController::LogRecords() const {
    engine::Log::Info(AbTestService::Instance().GetTestData<GameTestData>()->ToString());
}

}  // namespace sdk::AbTest::Demo::V2
