/*
 * Runs numbered demo scenes against the loopback server and compares the lines they log. RunScene
 * points both service addresses at that server, picks the scene by version, loads it and lets time
 * pass while requests are answered. A test must therefore set its answers before calling RunScene,
 * which returns the finished log.
 */
#include <fmt/format.h>

#include "sdk/sdk_types.h"
#include "sdk/web/abtest/demo/demo_base.h"
#include "support/web_test.h"

namespace sdk {
namespace {

using testing::ElementsAre;

class AbTestDemo : public test::WebTest<> {
protected:
    std::vector<std::string> RunScene(int version) {
        RegisterSdkTypes();
        // Doubled braces are fmt's escape for literal JSON braces, and the single pairs take the
        // values. The overrides come before the scene loads, so that its requests go to the local
        // server.
        OverrideSettings("ServiceAddresses", fmt::format(R"({{"abTestV2": "{}", "abTestLegacy": "{}"}})",
                                                         server.Url("/v2"), server.Url("/ab-tests")));
        OverrideSettings("ProjectSettings", fmt::format(R"({{"scenes": ["scenes/ab_test_demo_v{}.json"]}})", version));
        App().LoadFirstScene();
        PassAnswering(1.1);
        return LogLines();
    }
};

TEST_F(AbTestDemo, Version0ChangesOnlyTheRecordOfTheDrawnTest) {
    // No answer is set here, yet a test is joined and af_param_hc stays 0.
    EXPECT_THAT(RunScene(0),
                ElementsAre("log event 'ab_test_join' (af_param_test = 'test_camera', af_param_group = 'close', "
                            "af_param_hc = '0')",
                            "Camera: Position = 2; X = 40", "Control: Tap = True", "Singleton: IntValue = 32"));
}

TEST_F(AbTestDemo, Version1FillsItsOneRecordFromTheFileStore) {
    server.Answer("/ab-tests/test.json", {.body = engine::Assets::ReadBytes("resources/ab_manifest_test.json")});
    // The wildcard leaves the first line open, so only the lines of the record are pinned.
    EXPECT_THAT(RunScene(1), ElementsAre(testing::_, "Camera: Position = 2; X = 40", "Control: Tap = False"));
}

TEST_F(AbTestDemo, Version2PrintsItsRecord) {
    server.Answer("/v2/android/test.json", {.body = R"({"config": {"Data": {"matchesBetweenInterstitials": 9,
                                                   "isNeedShowInactivityInterstitial": true}}})"});
    // The adjoining literals form one log line. Only 9 and the final True come from the answer;
    // the other five values show what the record holds when a key is absent.
    EXPECT_THAT(RunScene(2), ElementsAre(testing::_,
                                         "MinLevelForInterstitialShowing = 4\n"
                                         "MatchesBetweenInterstitials = 9\n"
                                         "DelayBetweenInterstitials = 60\n"
                                         "MinLevelForBannerShowing = 2\n"
                                         "AllowsInterstitialAfterResult = False\n"
                                         "AllowsInterstitialAfterBackground = False\n"
                                         "AllowsInactivityInterstitial = True\n"));
}

TEST_F(AbTestDemo, EventWithoutParametersHasNoParentheses) {
    AbTest::Demo::AnalyticsService().LogEvent("tap", {});
    EXPECT_THAT(LogLines(), ElementsAre("log event 'tap'"));
}

}  // namespace
}  // namespace sdk
