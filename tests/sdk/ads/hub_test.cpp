/*
 * Tests when BFVL shows interstitials, rewarded videos and banners, on a simulated phone and with
 * a loopback server for the manifest. A test calls Launch with the A/B switch on or off, changes
 * the progress or the live record between checks, and reads from `shown` which placements came up.
 * Serve, where it is used, comes before Launch so that the address is in place. Time is virtual:
 * Pass lets the app run through it, whereas LeaveFor moves the clock in one jump while the app is
 * in the background.
 */
#include "engine/input/input.h"
#include "sdk/ads/ads_test.h"
#include "sdk/ads/hub/bfvl.h"
#include "support/loopback_server.h"

namespace sdk {
namespace {

using namespace testing;
using Check = BFVL::AdditionalCheck;
using desktop::AdMode;

// BFVL is given a pointer to this, so a field that a test changes counts from the next check on.
struct Progress : IPlayerProgress {
    int CurrentLevel() const override { return level; }
    int CurrentDay() const override { return day; }
    int MatchesCounter() const override { return matches; }
    int CoolDownTime() const override { return 15; }
    int UserNoActivityTimeShowAds() const override { return 40; }
    int LevelToStartInterstitialShowing() const override { return 2; }
    int MatchesBetweenInterstitials() const override { return interval; }

    int level = 5;
    int day = 1;
    int matches = 0;
    int interval = 0;
};

class Hub : public AdsTest {
protected:
    Hub() {
        // The module is ignored, so `shown` holds the placements of other kinds of ads too, and
        // the tests tell them apart by name.
        BaseAdvertisingManager::OnAdShow.Subscribe(
            [this](MoPubModule, auto, int, auto&, auto&, const std::string& placement) { shown.push_back(placement); });
    }

    void Launch(bool isAbTestOn = true) {
        OverrideSettings("RemoteSettings", isAbTestOn ? "{}" : R"({"IsABTestEnabled": false})");
        QKMoPubManager::SetUserConsent(true);
        BFVL::Initialize([this] { ++starts; }, 0.0f);
        // The start is reported through the callback, possibly some frames later; the progress is
        // handed over after that.
        ASSERT_TRUE(StepUntil([this] { return starts > 0; }));
        BFVL::SetPlayerProgress(&progress);
        Pass(0.5);
    }

    void Serve(test::Reply manifest) {
        server.Answer("/v2/android/glamora.json", std::move(manifest));
        OverrideSettings("ServiceAddresses", R"({"abTestV2": ")" + server.Url("/v2") + R"("})");
    }

    /// Also holds that the flow goes on exactly once. Takes a second.
    bool Shows(Check check, bool ignoresCoolDown = true) {
        shown.clear();
        int continued = 0;
        BFVL::TryShowInterstitial("asked", [&] { ++continued; }, ignoresCoolDown, check);
        Pass(1.0);
        EXPECT_EQ(continued, 1);
        // Counts just its own placement, so that an automatic ad within the same second does not
        // pass for the one asked for.
        return std::ranges::count(shown, "asked") == 1;
    }

    std::vector<Check> ChecksThatShow() {
        using enum Check;
        std::vector checks{None, Match, BeforeResult, AfterResult, OpenSettings, CloseSettings};
        // Shows ignores the cool-down by default; otherwise the first ad shown would hold back
        // those after it. The six checks take six seconds in all, which matters to tests that
        // count on the time.
        std::erase_if(checks, [this](Check check) { return !Shows(check); });
        return checks;
    }

    std::vector<std::string> ShownWithin(double seconds) {
        shown.clear();
        Pass(seconds);
        return shown;
    }

    void LeaveFor(double seconds) {
        phone.SetInBackground(true);
        Clock().Advance(seconds);
        phone.SetInBackground(false);
    }

    test::LoopbackServer server;
    Progress progress;
    std::vector<std::string> shown;
    int starts = 0;
};

TEST_F(Hub, WithTheSwitchOnEachPlacementFollowsTheRecord) {
    using enum Check;
    Launch();
    EXPECT_THAT(ChecksThatShow(), ElementsAre(None, Match, BeforeResult, AfterResult));

    ABTestData& record = *BFVL::AbTestData();
    record.isNeedShowInterstitialBeforeResult = false;
    record.isNeedShowSettingsOpenInterstitials = true;
    // An interval of 1 with 3 matches played keeps Match from showing, and the -1 further down
    // lets it show again. AfterResult does not heed the interval, and None heeds none of these
    // switches.
    record.matchesBetweenInterstitials = 1;
    progress.matches = 3;
    EXPECT_THAT(ChecksThatShow(), ElementsAre(None, AfterResult, OpenSettings));

    record.isNeedShowInterstitialAfterResult = false;
    record.isNeedShowSettingsCloseInterstitials = true;
    record.matchesBetweenInterstitials = -1;
    EXPECT_THAT(ChecksThatShow(), ElementsAre(None, Match, OpenSettings, CloseSettings));

    // The lowest level is included: 0 is too low for every check, 1 is enough.
    progress.level = 0;
    EXPECT_THAT(ChecksThatShow(), IsEmpty());
    progress.level = 1;
    EXPECT_TRUE(Shows(None));
    // Level 1 would do, so it is the flag that blocks here, even for None with the cool-down
    // ignored.
    BFVL::RateUsOrPermissionRequestActive = true;
    EXPECT_THAT(ChecksThatShow(), IsEmpty());
}

TEST_F(Hub, WithTheSwitchOffTheRemoteNumbersRule) {
    using enum Check;
    Launch(false);
    EXPECT_EQ(BFVL::AbTestData(), nullptr);
    // Without a record the limits come from `progress`; its interval of -1 lets Match show.
    progress.interval = -1;
    EXPECT_THAT(ChecksThatShow(), ElementsAre(None, Match, BeforeResult));
    // BeforeResult was the last to show, about 4 seconds ago, which is less than the 15 of
    // CoolDownTime. This check takes one second and the pass below 11, so the next one comes after
    // about 16.
    EXPECT_FALSE(Shows(None, false));
    Pass(11.0);
    EXPECT_TRUE(Shows(None, false));

    EXPECT_THAT(ShownWithin(30.0), ElementsAre("Inactivity"));
    LeaveFor(20.0);
    EXPECT_THAT(ShownWithin(1.0), ElementsAre("AfterBackground"));

    // Level 1 is below the 2 of LevelToStartInterstitialShowing, which holds back the banner as
    // well as interstitials.
    progress.level = 1;
    BFVL::TryShowBanner();
    EXPECT_FALSE(Shows(None));
    EXPECT_FALSE(phone.Mediation().Banner());
    progress.level = 2;
    BFVL::TryShowBanner();
    EXPECT_TRUE(phone.Mediation().Banner());
    progress.day = 0;
    EXPECT_TRUE(BFVL::IsTipsRewardEnabled());
}

TEST_F(Hub, AutomaticInterstitialsWaitForProgressAndForAnIdlePlayer) {
    Launch();
    // Takes back what Launch has set. Without progress the return from the background must not
    // even ask whether an ad is available.
    BFVL::SetPlayerProgress(nullptr);
    LeaveFor(100.0);
    EXPECT_THAT(ShownWithin(1.0), IsEmpty());
    EXPECT_THAT(CallsOf("QKMoPubManagerIsInterstitialAvailable"), IsEmpty());

    // A finger that stays down counts as activity, so 70 seconds bring no ad. The idle time starts
    // at the release: nothing comes within 59 seconds, and the ad does by 61.
    engine::Input::Current().QueueDown({10, 10});
    BFVL::SetPlayerProgress(&progress);
    EXPECT_THAT(ShownWithin(70.0), IsEmpty());
    engine::Input::Current().QueueUp({10, 10});
    EXPECT_THAT(ShownWithin(59.0), IsEmpty());
    EXPECT_THAT(ShownWithin(2.0), ElementsAre("Inactivity"));

    // Twenty seconds away, so soon after the last ad, bring none. The second absence ends more
    // than 40 seconds after that ad and does.
    LeaveFor(20.0);
    EXPECT_THAT(ShownWithin(1.0), IsEmpty());
    LeaveFor(20.0);
    EXPECT_THAT(ShownWithin(1.0), ElementsAre("AfterBackground"));

    ABTestData& record = *BFVL::AbTestData();
    record.isNeedShowInterstitialAfterBackground = false;
    record.isNeedShowInactivityInterstitial = false;
    LeaveFor(100.0);
    EXPECT_THAT(ShownWithin(1.0), IsEmpty());
    record.isNeedShowInGameInterstitial = true;
    // Two ads five seconds apart fit into the 8 seconds below if the first comes within three.
    record.delayBetweenInGameInterstitials = 5;
    EXPECT_THAT(ShownWithin(8.0), ElementsAre("InGame", "InGame"));
}

TEST_F(Hub, AdsShownOnTheReturnFromTheBackgroundLastTheirWholeLength) {
    Launch();
    // The 100 seconds away must not be charged to the ad that starts on the return: it is still up
    // after 0.45 seconds and gone after 0.55.
    LeaveFor(100.0);
    Step();
    EXPECT_EQ(phone.Mediation().FullScreenAd(), desktop::AdKind::Interstitial);
    Pass(0.45);
    EXPECT_EQ(phone.Mediation().FullScreenAd(), desktop::AdKind::Interstitial);
    Pass(0.1);
    EXPECT_EQ(phone.Mediation().FullScreenAd(), std::nullopt);

    BFVL::AbTestData()->isNeedShowInterstitialAfterBackground = false;
    LeaveFor(100.0);
    int watched = 0;
    // The same for a video. The second callback fails the test if the video ends without its
    // reward.
    BFVL::TryShowRewarded("Resumed", "Coins", [&] { ++watched; }, [] { FAIL(); });
    Step();
    EXPECT_GT(phone.Mediation().SecondsLeft(), desktop::MediationPlugin::kVideoSeconds - 0.1);
    // Stops just short of the end, to show that the reward is not paid early; the next half second
    // goes past it.
    Pass(desktop::MediationPlugin::kVideoSeconds - 0.2);
    EXPECT_EQ(watched, 0);
    Pass(0.5);
    EXPECT_EQ(watched, 1);
}

TEST_F(Hub, AManifestChangesWhenAdsAppearEvenIfItComesAfterTheStart) {
    // The reply is held back, so Launch has to finish without it, on the default record. Once
    // released, it changes the record of the running app.
    Serve({.body = R"({"config": {"Version": "7", "Data": {
                "minLevelForInterstitialShowing": 6, "minLevelForBannerShowing": 0, "tipsRewardSettings": null,
                "upgradeRewardSettings": {"rewardedMain": [0], "rewardedLoop": []}}}})",
           .isHeld = true});
    Launch();
    EXPECT_EQ(BFVL::AbTestData()->minLevelForInterstitialShowing, 1);

    server.ReleaseHeldReplies();
    ASSERT_TRUE(StepUntil([] { return BFVL::AbTestData()->minLevelForInterstitialShowing == 6; }));
    EXPECT_FALSE(Shows(Check::None));
    progress.level = 6;
    EXPECT_TRUE(Shows(Check::None));
    // Neither list of upgradeRewardSettings holds a 1, so no upgrade is offered.
    EXPECT_FALSE(BFVL::IsUpgradeRewardEnabled());
    progress.level = 0;
    BFVL::TryShowBanner();
    EXPECT_TRUE(phone.Mediation().Banner());
    // The late manifest must not report the start a second time.
    EXPECT_EQ(starts, 1);
}

TEST_F(Hub, OnlyAWatchedVideoPaysAndRestartsTheCoolDown) {
    Launch();
    const auto request = [this] {
        std::string outcome;
        BFVL::TryShowRewarded("UpgradeRoom", "Items", [&] { outcome += "paid"; }, [&] { outcome += "failed"; });
        // The callbacks write to a local variable, so the ad has to be over before this returns. A
        // second callback would show as well, as in "paidfailed".
        Pass(3.5);
        return outcome;
    };
    for (const AdMode mode : {AdMode::Skip, AdMode::Fail, AdMode::None}) {
        phone.SetAdMode(mode);
        EXPECT_EQ(request(), "failed");
    }
    phone.SetAdMode(AdMode::Watch);
    phone.SetNetwork(false);
    Step();
    EXPECT_EQ(request(), "failed");
    phone.SetNetwork(true);
    Step();
    // The cool-down is respected here, and still the ad shows: the failed requests have not
    // restarted it. The 31 seconds that follow let the cool-down of this interstitial run out, so
    // that the refusal at the end is due to the paid video.
    EXPECT_TRUE(Shows(Check::None, false));
    Pass(31.0);
    TakeEvents();

    EXPECT_EQ(request(), "paid");
    EXPECT_THAT(TakeEvents(),
                ElementsAre(StartsWith("RewardedVideo_Show placement=UpgradeRoom unit_id=glamora-video status=Success"),
                            MatchesRegex("mopub_video_show delay=[0-9]+ placement=UpgradeRoom .* session_id"),
                            StartsWith("af_mopub_ilrd_revenue unit_id=glamora-video af_revenue=0.01562500000000000 "),
                            "af_mopub_video_reward placement=UpgradeRoom reward=Items session_id",
                            StartsWith("RewardedVideo_Hide placement=UpgradeRoom"), StartsWith("mopub_video_request"),
                            StartsWith("mopub_video_answer")));
    EXPECT_FALSE(Shows(Check::None, false));
}

TEST_F(Hub, BothSessionEventsMeasureTheTimeInTheForeground) {
    Launch();
    LeaveFor(10.0);
    // The time starts anew at the return and is cut to whole seconds: 7.5 gives 7, without the 10
    // seconds away or the time before them.
    Pass(7.5);
    TakeEvents();
    phone.SetInBackground(true);
    EXPECT_THAT(TakeEvents(), ElementsAre("session_finish time=7", "session_finish time=7 session_id"));
}

TEST_F(Hub, AnUpdateRunsEveryHalfSecondUntilItIsStopped) {
    int runs = 0;
    const engine::Delegate<void()> update = [&] { ++runs; };
    BFVL::StartUpdateAdsRoutine(update);
    // The same update started twice runs twice at a time: two rounds within 1.2 seconds make 4. A
    // single stop ends both, as the second wait adds nothing.
    BFVL::StartUpdateAdsRoutine(update);
    Pass(1.2);
    BFVL::StopUpdateAdsRoutine(update);
    Pass(1.2);
    EXPECT_EQ(runs, 4);
}

TEST(RewardSchedule, OffersWhereItsListsSayExactlyOne) {
    using List = std::vector<int>;
    // A string covers the indexes -1 to 5. In the first case 0 and 1 read the first list and give
    // "-x", then 2 to 5 go round the second list and give "x-x-". Just a 1 makes an offer, not a 2
    // or a -1, and an empty or absent second list offers nothing.
    const std::vector<std::pair<ABTestData::CommonRewardSettings, std::string>> cases{
        {{List{0, 1}, List{1, 0}}, "--xx-x-"},
        {{std::nullopt, List{2, 1, -1}}, "--x--x-"},
        {{List{1}, List{}}, "-x-----"},
        {{List{1}, std::nullopt}, "-x-----"},
    };
    for (const auto& [schedule, expected] : cases) {
        std::string offers;
        for (int index = -1; index < 6; ++index) {
            offers += schedule.IsOffered(index) ? 'x' : '-';
        }
        EXPECT_EQ(offers, expected);
    }
}

}  // namespace

}  // namespace sdk
