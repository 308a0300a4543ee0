#include "sdk/web/abtest/ab_test_service.h"

#include <fmt/format.h>

#include "engine/core/files.h"
#include "engine/core/random.h"
#include "sdk/web/abtest/recorded_analytics.h"
#include "sdk/web/abtest/v2/ab_test_service_settings.h"
#include "support/web_test.h"

namespace sdk {
namespace {

using AbTest::ApiClient::V2::AbTestServiceSettings;
using engine::LogLevel;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Tuning : AbTestRecord<Tuning> {
    static void Describe(engine::TypeBuilder<Tuning>& type) {
        type.Field("delay", &Tuning::delay);
        type.Field("level", &Tuning::level);
    }

    float delay = 30.0f;
    int level = 1;
};

struct Unused : AbTestRecord<Unused> {};

constexpr const char* kPath = "/v2/android/my_game.json";
constexpr const char* kDefaultJoin = "ab_test_join af_param_test= af_param_group=hardcoded af_param_hc=1";
constexpr const char* kManifest = R"({"CONFIG": {"version": 5, "Data": {"delay": 10, "level": 2}}, "other": 1,
                                      "ab_test": {"percent": 100, "data": {"bold": {"level": 7}}}})";

class AbTests : public test::WebTest<> {
protected:
    AbTests() { OverrideSettings("ServiceAddresses", fmt::format(R"({{"abTestV2": "{}"}})", server.Url("/v2"))); }

    /// Like a new start of the game, which knows only what is in the data folder.
    void Begin(AbTestServiceSettings settings = AbTestServiceSettings()) {
        tuning = std::make_shared<Tuning>();
        settings.SetProjectName("my game");
        settings.SetAnalyticsService(&analytics);
        settings.SetTestData(tuning);
        hasCalledBack = false;
        service.emplace().Initialize(settings, [this] { hasCalledBack = true; });
    }

    void Start() {
        Begin();
        PollUntil([&] { return hasCalledBack; });
    }

    static std::filesystem::path File(const char* name) { return engine::Application::DataFolder() / name; }

    test::RecordedAnalytics analytics;
    std::optional<AbTestService> service;
    std::shared_ptr<Tuning> tuning;
    bool hasCalledBack = false;
};

TEST_F(AbTests, DownloadedManifestIsAppliedAndCachedAndThenRevalidated) {
    server.Answer(kPath, {{.body = kManifest, .headers = {{"ETag", "\"t1\""}}}, {.status = 304}});

    Start();
    EXPECT_EQ(tuning->delay, 10.0f);
    EXPECT_EQ(tuning->level, 7);
    EXPECT_THAT(analytics.Take(), ElementsAre("ab_test_join af_param_test= af_param_group=bold af_param_hc=0"));
    EXPECT_EQ(engine::ReadFile(File("ab_test_data.json")),
              R"({"ManifestVersion":"2.0","ManifestData":{"ETag":"t1","RemoteConfigVersion":"5",)"
              R"("RemoteConfigData":{"delay":10,"level":2},"AbTestGroupName":"bold","AbTestData":{"level":7}}})");
    EXPECT_EQ(engine::ReadFile(File("ab_test_manifest.json")),
              R"({"config":{"Version":"5","Data":{"delay":10,"level":2}},)"
              R"("ab_test":{"percent":100,"data":{"bold":{"level":7}}}})");

    engine::ReplaceFile(File("ab_test_manifest.json"), "{broken");
    Start();
    EXPECT_EQ(tuning->level, 7);
    EXPECT_THAT(analytics.Take(), IsEmpty());
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("ab_test_manifest.json")));
    EXPECT_EQ(server.Requests().at(0).headers.at("If-None-Match"), "\"\"");
    EXPECT_EQ(server.Requests().at(1).headers.at("If-None-Match"), "\"t1\"");
}

TEST_F(AbTests, GroupIsDrawnOnceAndKeptAcrossProcesses) {
    std::string groups;
    for (int group = 100; group < 600; ++group) {
        groups += fmt::format(R"({}"g{}": {{"level": {}}})", groups.empty() ? "" : ",", group, group);
    }
    server.Answer(kPath, {.body = R"({"ab_test": {"percent": 100, "data": {)" + groups + "}}}"});
    const auto startAndExit = [&] {
        Start();
        engine::ReplaceFile(File("drawn"), std::to_string(tuning->level));
        std::_Exit(tuning->level >= 100 ? 0 : 1);
    };
    ASSERT_EXIT(startAndExit(), testing::ExitedWithCode(0), "");

    // Or this process would draw the same group by itself.
    engine::Random::Value();
    Start();

    EXPECT_EQ(std::to_string(tuning->level), engine::ReadFile(File("drawn")));
    EXPECT_THAT(analytics.Take(), IsEmpty());
}

TEST_F(AbTests, PlayerOutsideTheTestIsReportedByTheConfiguration) {
    server.Answer(kPath, {.body = R"({"config": {"Version": "5", "Data": {}},
                                      "ab_test": {"percent": 0, "data": {"bold": {"level": 7}}}})"});
    Start();
    EXPECT_EQ(tuning->level, 1);
    EXPECT_THAT(analytics.Take(), ElementsAre("ab_test_join af_param_test= af_param_group=5_default af_param_hc=0"));
}

TEST_F(AbTests, TimeOutFixesTheDefaultGroupAndLaterStartsRefreshOnlyTheConfiguration) {
    server.Answer(kPath, {{.isHeld = true}, {.body = kManifest}});
    Begin();
    PollUntil([&] { return !server.Requests().empty(); });
    Pass(2.9);
    EXPECT_EQ(service->Status(), AbTestServiceStatus::Starting);
    Pass(0.2);
    EXPECT_TRUE(hasCalledBack && service->IsReady());
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                ElementsAre("Failed to request AB Test manifest due to timeout. Return default manifest."));
    EXPECT_THAT(analytics.Take(), ElementsAre(kDefaultJoin));

    Start();
    EXPECT_EQ(tuning->level, 2);
    Start();
    EXPECT_THAT(analytics.Take(), ElementsAre("config_change version=5_default"));
}

TEST_F(AbTests, BadManifestsFallBackToTheDefault) {
    std::string wide = "{";
    for (int member = 0; member < 100'000; ++member) {
        wide += fmt::format("\"{}\":0,", member);
    }
    const std::string deep = R"({"config":{"Data":{"a":)" + std::string(99'999, '[') + std::string(99'999, ']') + "}}}";
    for (const std::string& body : std::vector<std::string>{"", "<html>", "[]", R"({"config": 3})", deep,
                                                            R"({"ab_test": {"percent": "all"}})", wide + "\"a\":0}"}) {
        SCOPED_TRACE(body.substr(0, 40));
        std::filesystem::remove(File("ab_test_data.json"));
        server.Answer(kPath, {.body = body});
        Start();
        EXPECT_TRUE(service->IsReady());
        EXPECT_THAT(analytics.Take(), ElementsAre(kDefaultJoin));
        EXPECT_THAT(TakeLog(LogLevel::Error), Contains("Failed to parse AB Test manifest. Return default manifest."));
    }
}

TEST_F(AbTests, BrokenOrForeignServiceDataCountsAsMissing) {
    server.Answer(kPath, {.body = kManifest});
    for (const char* saved : {"{\"ManifestVer", R"({"ManifestData": 4})",
                              R"({"ManifestVersion": "1.0", "ManifestData": {"AbTestGroupName": "old"}})"}) {
        engine::ReplaceFile(File("ab_test_data.json"), saved);
        Start();
        EXPECT_EQ(tuning->level, 7) << saved;
    }
    EXPECT_EQ(TakeLog(LogLevel::Error).size(), 2);
}

TEST_F(AbTests, TestPathIsAskedTwiceWhenTheServerFails) {
    AbTestService::Instance().SetShouldUseTestUrl(true);
    Begin();
    PassAnswering(1.2);
    EXPECT_TRUE(hasCalledBack);
    ASSERT_EQ(server.Requests().size(), 2);
    EXPECT_EQ(server.Requests()[1].target, "/v2/test/android/my_game.json");
}

TEST_F(AbTests, ValueThatDoesNotFitKeepsTheServiceFromBecomingReady) {
    server.Answer(kPath, {.body = R"({"config": {"Data": {"level": [1]}}})"});
    Start();
    EXPECT_EQ(service->Status(), AbTestServiceStatus::Starting);
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("Tuning.level")));
}

TEST_F(AbTests, RecordsAreHandedOutOnceTheOneRunIsReady) {
    WriteAsset("resources/local.json", kManifest);
    int endedRuns = 0;
    AbTestService::OnAbTestServiceInitialized.Subscribe([&] { ++endedRuns; });
    Begin(AbTestServiceSettings("local"));
    AbTestServiceSettings again;
    service->Initialize(again, {});
    std::shared_ptr<Unused> unused;
    EXPECT_THROW(service->TryGetTestData("main", unused), engine::InvalidOperationError);

    Pass(1.1);

    EXPECT_EQ(endedRuns, 2);
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre("Service is already running or starting."));
    EXPECT_EQ(service->GetTestData<Tuning>(), tuning);
    EXPECT_FALSE(service->TryGetTestData("main", unused));
    EXPECT_THROW(service->GetTestData<Unused>(), engine::KeyNotFoundError);
    EXPECT_THROW(service->GetTestData<Unused>("main"), engine::InvalidCastError);
    EXPECT_THROW(service->GetTestData("other"), engine::KeyNotFoundError);

    service->DumpTestsData(File("dump"));
    service->DumpTestsData(File("dump"), Tuning(), false);
    EXPECT_EQ(engine::ReadFile(File("dump")), R"({"main":{"delay":10.0,"level":7}}{"delay":30.0,"level":1})");
}

}  // namespace
}  // namespace sdk
