/*
 * Checks how the mediation plug-in is started and how requests for ads and its callbacks are
 * handled. StartAdManager gives the consent, initializes the shared manager and lets half a second
 * pass for the first loads. The tests then ask for ads by module and compare the recorded Java
 * calls or the results that their callbacks receive. Settings are overridden before the start, as
 * they go into the arguments of the one call that starts the plug-in.
 */
#include "sdk/ads/ads_test.h"
#include "sdk/ads/mediation/qk_mo_pub_settings.h"

namespace sdk {
namespace {

using namespace testing;
using Mediation = AdsTest;
using ShowResult = MoPubAdShowResultType;

TEST_F(Mediation, StartingWithoutAConsentCallQuits) {
    QKMoPubManager::Initialize();
    EXPECT_THAT(TakeLog(engine::LogLevel::Error),
                ElementsAre("You should call SetUserConsent method before Initialize!"));
    EXPECT_TRUE(App().IsQuitRequested());
    // The refusal comes before anything is sent to Java, so the record stays empty.
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Mediation, ThePluginIsStartedOnceWithTheSelectedNetworksThatServeItsModules) {
    // AdColony, Chartboost and the custom network; the last two have no banners.
    OverrideSettings("QKMoPubSettings", R"({
        "moduleInfos": [{"module": "Banner", "moduleId": "b"}], "moPubAdapterTypes": 1033, "isTestModeActive": true,
        "bannerSettings": {"sizeType": "BaneerType_Custom", "position": "TopRight", "customBannerSize": [320.9, 50.5]},
        "adColonyMoPubAdapter": {"appId": "app", "allZoneIds": ["z1", "z2"]}})");
    StartAdManager();
    StartAdManager();
    // A single entry shows that the second start made no call. The banner size of 320.9 by 50.5
    // arrives cut to 320 and 50.
    EXPECT_THAT(
        CallsOf("QKMoPubManagerInit"),
        ElementsAre(R"([[4],["b"],["com.qklibset.QKMoPubManager.tiktok.TikTokAdapterConfiguration"],)"
                    R"("{\"com.mopub.mobileads.AdColonyAdapterConfiguration\":{\"appId\":\"app\",)"
                    R"(\"allZoneIds\":\"[\\\"z1\\\",\\\"z2\\\"]\"}}",4,3,320,50,1,0,0,"callback","callback"])"));
}

TEST_F(Mediation, AStartWithAbKeysWaitsForThemAndTakesThoseThatAreSet) {
    struct Handler : IAbTestHandler {
        // Stays false, so that Initialize has to wait for OnAbTestInitialized.
        bool IsAbTestDataReadyAndUsed() const override { return false; }
    };
    const auto handler = std::make_shared<Handler>();
    const auto keys = std::make_shared<MoPubAbTestKeysData>();
    keys->moPubBannerModuleId = "tested";
    keys->vungleMoPubAdapterAppId = "tested-key";
    QKMoPubManager::SetUserConsent(true);
    BaseAdvertisingManager::Instance()->Initialize(keys, handler);
    EXPECT_THAT(CallsOf("QKMoPubManagerInit"), IsEmpty());

    handler->OnAbTestInitialized.Raise();
    // A key that was not set leaves the configured value alone: the interstitial's own id stands
    // next to the tested one of the banner.
    EXPECT_THAT(CallsOf("QKMoPubManagerInit"),
                ElementsAre(AllOf(HasSubstr(R"("glamora-interstitial","tested"])"), HasSubstr("tested-key"))));
    EXPECT_THAT(QKMoPubSettings::SelectedAdapters(), SizeIs(10));
}

TEST_F(Mediation, RevenueIsTheFirstSuchMemberAtAnyDepth) {
    StartAdManager();
    const auto call = std::ranges::find(calls, "QKMoPubSetCoreCallbacks", &engine::JavaCall::method);
    // The callback object is copied out of the recorded call, so that the test can feed it JSON as
    // the plug-in would.
    const auto onImpression = call->arguments[0].As<engine::JavaRef>();
    float revenue = -1.0f;
    QKMoPubManager::OnImpressionDataReceive.Subscribe([&](MoPubModule, auto&, auto&, float value) { revenue = value; });

    // The order in the text decides: the nested " 2e0 " stands before the outer 3 and gives 2,
    // despite its blanks and exponent. A decimal comma, "nan", "inf" and a document cut short give
    // 0. So must 100,000 nested arrays, which could exhaust the stack of a recursive reader.
    const std::vector<std::pair<std::string, float>> cases{
        {R"({"publisher_revenue": 0.0125})", 0.0125f},
        {R"({"revenue": 1})", 0.0f},
        {R"({"a": [{"publisher_revenue": " 2e0 "}], "publisher_revenue": 3})", 2.0f},
        {R"({"publisher_revenue": "0,5"})", 0.0f},
        {R"({"publisher_revenue": "nan"})", 0.0f},
        {R"({"publisher_revenue": "inf"})", 0.0f},
        {R"({"publisher_revenue": 1)", 0.0f},
        {std::string(100'000, '[') + std::string(100'000, ']'), 0.0f},
    };
    for (const auto& [json, expected] : cases) {
        // No case expects -1, so a callback that did not come would be noticed.
        revenue = -1.0f;
        onImpression->Invoke("OnCallback", {1, json, "unit"});
        EXPECT_EQ(revenue, expected) << json.substr(0, 80);
    }
}

TEST_F(Mediation, TheBannerWaitsForItsLoadAndStepsAsideForFullScreenAds) {
    BaseAdvertisingManager& ads = *BaseAdvertisingManager::Instance();
    // Asked for before the start, the banner cannot show yet; the request is remembered and met
    // once the banner has loaded.
    ads.TryShowAdByModule(MoPubModule::Banner, "banner", nullptr);
    EXPECT_FALSE(phone.Mediation().Banner());
    StartAdManager();
    EXPECT_TRUE(phone.Mediation().Banner());

    std::vector<ShowResult> results;
    const auto record = [&](ShowResult result) { results.push_back(result); };
    ads.TryShowAdByModule(MoPubModule::RewardedVideo, "first", record);
    // The video is still up, so this one is turned down at once. That is why NotAvailable comes
    // first in the results, ahead of the video's Success.
    ads.TryShowAdByModule(MoPubModule::Interstitial, "second", record);
    EXPECT_FALSE(phone.Mediation().Banner());
    Pass(4.0);
    EXPECT_THAT(results, ElementsAre(ShowResult::NotAvailable, ShowResult::Success));
    EXPECT_TRUE(phone.Mediation().Banner());

    ads.TryHideAdByModule(MoPubModule::Banner, nullptr);
    EXPECT_FALSE(phone.Mediation().Banner());
}

TEST_F(Mediation, AnAdThatGoesAwayBetweenTheTwoChecksEndsAsAnError) {
    StartAdManager();
    // Takes the ads away at the second availability check, after the first has found one. The
    // result is then Error, not NotAvailable.
    engine::JavaBridge::Current().OnCall.Subscribe([this](const engine::JavaCall&) {
        if (CallsOf("QKMoPubManagerIsVideoAvailable").size() == 2) {
            phone.SetAdMode(desktop::AdMode::None);
        }
    });
    std::vector<ShowResult> results;
    BaseAdvertisingManager::Instance()->TryShowAdByModule(MoPubModule::RewardedVideo, "placement",
                                                          [&](ShowResult result) { results.push_back(result); });
    Pass(1.0);
    EXPECT_THAT(results, ElementsAre(ShowResult::Error));
    // After the failed show the manager must not go on believing that an ad is up.
    EXPECT_FALSE(BaseAdvertisingManager::Instance()->IsFullScreenAdShowing());
}

}  // namespace

}  // namespace sdk
