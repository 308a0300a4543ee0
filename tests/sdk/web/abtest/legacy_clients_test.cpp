/*
 * Exercises two legacy clients that download a manifest, draw a test segment, store the outcome
 * and log a join event. Request builds a new client on each call, so what one request leaves for
 * the next lives in the shared saved data. The recorded events, the saved record and the number of
 * served requests together show whether a draw was made or a stored one was used.
 */
#include "sdk/web/abtest/ab_test_service_data.h"
#include "sdk/web/abtest/legacy/v0.h"
#include "sdk/web/abtest/legacy/v1.h"
#include "sdk/web/abtest/recorded_analytics.h"
#include "support/web_test.h"

namespace sdk {
namespace {

namespace V0 = AbTest::ApiClient::V0;
namespace V1 = AbTest::ApiClient::V1;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kPath = "/ab-tests/game.json";
constexpr const char* kManifest = R"({"ab_test": {"data": {"speed": {"a": {}, "b": {}}}}})";

class LegacyManifests : public test::WebTest<> {
protected:
    template <class Client>
    void Request() {
        Client client(&analytics, server.Url("/ab-tests"), "game");
        EXPECT_TRUE(Await(client.RequestAbTestManifestAsync(saved, {})));
    }

    test::RecordedAnalytics analytics;
    std::shared_ptr<AbTestServiceData> saved = std::make_shared<AbTestServiceData>();
};

TEST_F(LegacyManifests, EverySegmentCanBeDrawnAndTheDrawIsNeverRepeated) {
    server.Answer(kPath, {.body = kManifest});
    std::set<std::string> outcomes;
    // Each player starts with empty saved data and asks twice. Eight draws give both segments a
    // chance to appear, and the set folds repeated outcomes together.
    for (int player = 0; player < 8; ++player) {
        saved = std::make_shared<AbTestServiceData>();
        Request<V0::WebApiClient>();
        Request<V0::WebApiClient>();
        // One event for two requests: the second finds the stored draw and logs nothing.
        EXPECT_THAT(
            analytics.Take(),
            ElementsAre(testing::MatchesRegex("ab_test_join af_param_test=speed af_param_group=[ab] af_param_hc=0")));
        outcomes.insert(saved->ManifestData().ToText());
    }
    // Sixteen calls but eight downloads, one for each player.
    EXPECT_EQ(server.Requests().size(), 8);
    EXPECT_THAT(outcomes, ElementsAre(R"({"TestName":"speed","SegmentName":"a","Data":{}})",
                                      R"({"TestName":"speed","SegmentName":"b","Data":{}})"));
    EXPECT_TRUE(saved->IsModified());
}

TEST_F(LegacyManifests, UnusableAnswersCacheTheDefaultForGood) {
    for (const char* body : {"", "[]", "{}", R"({"ab_test": 1})", R"({"ab_test": {}})", R"({"ab_test": {"Data": []}})",
                             R"({"ab_test": {"Data": {"speed": {}}}})", R"({"ab_test": {"Data": {"speed": 2}}})"}) {
        saved = std::make_shared<AbTestServiceData>();
        // The usable manifest waits as the second reply. Had the second request gone out, it would
        // have joined "speed" and added an event, so the single default event proves that the
        // default was stored.
        server.Answer(kPath, {{.body = body}, {.body = kManifest}});
        Request<V0::WebApiClient>();
        Request<V0::WebApiClient>();
        EXPECT_THAT(analytics.Take(),
                    ElementsAre("ab_test_join af_param_test=default af_param_group=default af_param_hc=1"))
            << body;
    }
}

TEST_F(LegacyManifests, Version1HasADefaultOfItsOwnAndABrokenCacheIsNotDownloadedAgain) {
    server.Answer(kPath, {.body = "{", .isCutOff = true});
    Request<V1::WebApiClient>();
    EXPECT_EQ(saved->ManifestData().ToText(), R"({"TestName":"hardcoded","SegmentName":"hardcoded","Data":null})");
    // Drops the event of the first request, so that the empty check below covers just the second
    // one.
    analytics.Take();

    // A list cannot serve as a test name. The request still succeeds, but it neither downloads
    // again nor logs a join.
    saved->SetManifestData(JsonObject::Parse(R"({"TestName": []})"));
    Request<V1::WebApiClient>();
    EXPECT_EQ(server.Requests().size(), 1);
    EXPECT_THAT(analytics.Take(), IsEmpty());
}

}  // namespace
}  // namespace sdk
