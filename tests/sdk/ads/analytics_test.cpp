/*
 * Checks what the SDK hands to the attribution plug-in and how it judges the reply to an
 * impression. The tests call the SDK, let virtual time pass where needed, and compare the recorded
 * Java calls. TakeEvents also empties that record, so a later call sees just what came after it.
 */
#include <cstdlib>

#include "engine/platform/preferences.h"
#include "foundation/prefs/custom_player_prefs.h"
#include "sdk/ads/ads_test.h"
#include "sdk/ads/analytics/analytics_manager.h"
#include "sdk/ads/analytics/common_events.h"
#include "sdk/ads/analytics/common_game_analytics_tracker.h"
#include "support/loopback_server.h"

namespace sdk {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using Analytics = AdsTest;

TEST_F(Analytics, ADeniedConsentStands) {
    QKAppsflyerManager::SetUserConsent(false);
    AnalyticsManager::Initialize();
    // The refusal is passed on once and not overridden by Initialize, which starts the plug-in all
    // the same.
    EXPECT_THAT(CallsOf("QKAppsflyerSetUserConsent"), ElementsAre("[false]"));
    EXPECT_THAT(CallsOf("QKAppsflyerInit"), SizeIs(1));
}

TEST_F(Analytics, RetentionIsSentOnceForTheFirstTwoCalendarDays) {
    // It is now 01:00 here.
    setenv("TZ", "WEST+9", 1);
    // Functions such as localtime_r need not reread TZ on their own.
    tzset();
    // The order matters, since the saved state carries over: 5 hours back sends retention_1, so 6
    // hours back, on the same local day, sends nothing. From 01:00, 26 hours back is 23:00 two
    // calendar days earlier, hence retention_2 after little more than one day.
    const std::vector<std::pair<std::chrono::hours, std::vector<std::string>>> cases{
        {3h, {}}, {50h, {}}, {5h, {"retention_1 af_param_1="}}, {6h, {}}, {26h, {"retention_2 af_param_1="}},
    };
    for (const auto& [sinceFirstLaunch, events] : cases) {
        foundation::CustomPlayerPrefs::SetDateTime("first_launch", engine::Time::UtcNow() - sinceFirstLaunch, false);
        CommonGameAnalyticsTracker::TrySendRetentionEvent();
        EXPECT_EQ(TakeEvents(), events) << sinceFirstLaunch.count();
    }

    // A date that cannot be read is replaced by the present moment, from which the days then
    // count.
    engine::Preferences::SetString("first_launch", "damaged");
    CommonGameAnalyticsTracker::TrySendRetentionEvent();
    EXPECT_EQ(foundation::CustomPlayerPrefs::GetDateTime("first_launch"), engine::Time::UtcNow());
}

TEST_F(Analytics, AnAdThatWaitsTooLongExpiresAndIsAskedForAgain) {
    AnalyticsManager::Initialize();
    Step();
    StartAdManager();
    // Drops the events of the start, so that the request found below is the one that follows the
    // expiry.
    TakeEvents();
    Clock().Advance(desktop::MediationPlugin::kExpirySeconds);
    Step(2);
    EXPECT_THAT(TakeEvents(), IsSupersetOf({"mopub_video_expire unit_id=glamora-video delay=3600 session_id",
                                            "mopub_video_request unit_id=glamora-video session_id"}));
}

TEST_F(Analytics, ExtrasFollowTheSessionIdAndEventsWithoutAWayOutAreDropped) {
    // The extras keep the order given here, z before a, and are not sorted.
    CommonEvents::SendLevelFinish(3, 20, CommonEvents::LevelResult::Reload, 1, "id", {{"z", "1"}, {"a", "2"}});
    // None of these three reaches the plug-in: a click with two modules combined, an event without
    // a name, and one for Firebase.
    CommonEvents::SendAdClick(MoPubModule::Banner | MoPubModule::Interstitial, "unit", "placement");
    AnalyticsManager::SendEvent("", std::nullopt, AnalyticsManager::AnalyticType::Appsflyer);
    AnalyticsManager::SendEvent("other", std::nullopt, AnalyticsManager::AnalyticType::Firebase);
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre("level_finish level_number=3 time=20 status=Reload attempt=1 session_id level_id=id z=1 a=2"));
}

TEST_F(Analytics, ACrossPromotionImpressionSucceedsOnlyWith200) {
    test::LoopbackServer server;
    // The replies are used in turn. A 204 is a success in HTTP, yet counts as a failure here.
    server.Answer("/app", {{.status = 200}, {.status = 204}});
    OverrideSettings("ServiceAddresses", R"({"impressions": ")" + server.Url() + R"("})");
    for (const bool expected : {true, false}) {
        std::optional<bool> success;
        QKAppsflyerManager::TrackCrossPromoImpression("app", {{"c", "spring"}}, [&](bool result) { success = result; });
        ASSERT_TRUE(StepUntil([&] { return success.has_value(); }));
        EXPECT_EQ(success, expected);
    }
    EXPECT_EQ(server.Requests().at(0).target, "/app?c=spring");
}

}  // namespace

}  // namespace sdk
