#include "sdk/native/playgames/qk_achievement_gpgs.h"
#include "sdk/native/playgames/qk_leaderboard_gpgs.h"
#include "support/phone_test.h"

namespace sdk {
namespace {

using namespace std::chrono;
using testing::ElementsAre;

class PlayGames : public test::PhoneTest {
protected:
    void SignIn() {
        QKSocialGPGS::Activate().localUser().Authenticate(social::ResultCallback());
        Step();
    }

    social::ResultCallback Record() {
        return [this](bool success) { results.push_back(success); };
    }

    /// Answers the last request in place of the plug-in.
    void AnswerWith(const std::string& json) {
        calls.back().arguments.back().As<engine::JavaRef>()->Invoke("OnCallback", {json});
    }

    QKSocialGPGS& platform = QKSocialGPGS::Instance();
    std::vector<bool> results;
    std::optional<social::List<social::IAchievement>> achievements;
    std::optional<social::List<social::IScore>> scores;
};

TEST_F(PlayGames, SignInNeedsTheNetworkAndBringsTheProfileAndPermissions) {
    WriteAsset("settings/QKGPGSSettings.json", R"({"webClientId": "client"})");
    QKSocialGPGS::Activate();
    ASSERT_EQ(social::Social::Active(), &platform);
    EXPECT_THAT(CallsOf(QKSocialGPGS::METHOD_INIT), ElementsAre(R"(["client"])"));

    social::ILocalUser& user = platform.localUser();
    for (const bool isOnline : {false, true}) {
        phone.SetNetwork(isOnline);
        user.Authenticate(Record());
        Step();
        EXPECT_EQ(user.userName(), isOnline ? "Player One" : "");
    }
    EXPECT_FALSE(user.underage());
    EXPECT_FALSE(platform.GetServerAuthCode().empty());
    EXPECT_FALSE(platform.HasPermission(QKGooglePermission::DriveAppFolder));
    platform.RequestPermission(QKGooglePermission::DriveAppFolder, Record());
    Step();
    EXPECT_TRUE(platform.HasPermission(QKGooglePermission::DriveAppFolder));
    EXPECT_THAT(results, ElementsAre(false, true, true));

    platform.ShowAchievementsUI();
    platform.ShowLeaderboardUI();
    platform.SignOut();
    EXPECT_FALSE(user.authenticated());
}

TEST_F(PlayGames, OnlyFullProgressUnlocksAnAchievement) {
    phone.GamesRecords().Publish({.id = "first", .name = "First client", .points = 500});
    phone.GamesRecords().Publish({.id = "many", .totalSteps = 4, .currentSteps = 3});
    SignIn();

    platform.ReportProgress("first", 99.9, Record());
    EXPECT_THAT(CallsOf(QKSocialGPGS::METHOD_UNLOCK_ACHIEVEMENT), testing::IsEmpty());
    const auto first = platform.CreateAchievement();
    first->SetId("first");
    first->SetPercentCompleted(100.0);
    first->ReportProgress(Record());
    platform.LoadAchievements([this](const auto& loaded) { achievements = loaded; });
    social::List<social::IAchievementDescription> descriptions;
    platform.LoadAchievementDescriptions([&](const auto& loaded) { descriptions = loaded.value(); });
    Step();

    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_EQ(descriptions.at(0)->title(), "First client");
    EXPECT_EQ(descriptions.at(0)->points(), 500);
    EXPECT_EQ(achievements.value().at(0)->percentCompleted(), 100.0);
    EXPECT_EQ(achievements->at(1)->percentCompleted(), 75.0);
    EXPECT_THROW(achievements->at(1)->ReportProgress({}), engine::NotImplementedError);
}

TEST_F(PlayGames, TopBoardAnswersOnlyAfterThePlayersOwnScoreHasFollowed) {
    SignIn();
    platform.SetLeaderboardConfig({QKLeaderboardType::Top, static_cast<social::TimeScope>(7), 10});
    const auto board = platform.CreateLeaderboard();
    board->SetId("likes");
    platform.LoadScores(*board, Record());
    Step();

    platform.ReportScore(5'000'000'000, "likes", {});
    board->LoadScores(Record());
    Step();
    EXPECT_TRUE(platform.GetLoading(*board));
    Step();

    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_FALSE(board->loading());
    EXPECT_EQ(board->scores().at(0)->value(), 5'000'000'000);
    EXPECT_EQ(board->localUserScore()->userID(), platform.localUser().id());
    const char* top = R"(["likes",2,2,25,"callback"])";
    EXPECT_THAT(CallsOf(QKSocialGPGS::METHOD_LOAD_SCORES), ElementsAre(top, top, R"(["likes",0,2,-1,"callback"])"));
}

TEST_F(PlayGames, UnreadableRepliesGiveNoAchievementsAndNoScores) {
    for (const std::string& json : std::vector<std::string>{"", "null", "oops", "7", "[{\"id\":", "[1]", "[null]",
                                                            R"([{"state": "Odd", "rank")", std::string(9999, '[')}) {
        SCOPED_TRACE(json.substr(0, 30));
        achievements.emplace();
        platform.LoadAchievements([this](const auto& loaded) { achievements = loaded; });
        AnswerWith(json);
        EXPECT_FALSE(achievements);

        for (const auto type : {QKLeaderboardType::CurrentPlayer, QKLeaderboardType::Top}) {
            platform.LoadScores("likes", type, social::TimeScope::Week, 5, [this](const auto& rows) { scores = rows; });
            AnswerWith(json);
            EXPECT_EQ(scores, json.empty() ? std::nullopt : std::optional(social::List<social::IScore>()));
        }
    }
}

TEST_F(PlayGames, OddNumbersInARecordDoNoHarm) {
    platform.LoadScores("likes", [this](const auto& rows) { scores = rows; });
    AnswerWith(R"({"score": "high", "timestampMillis": 86400000})");
    EXPECT_EQ(scores.value().at(0)->value(), 0);
    EXPECT_EQ(scores->at(0)->date(), sys_days(1970y / January / 2d));

    const QKAchievementGPGS achievement({.type = QKAchievementType::Incremental,
                                         .lastUpdatedTimestamp = std::numeric_limits<std::int64_t>::min(),
                                         .currentSteps = 3});
    EXPECT_EQ(achievement.percentCompleted(), 0.0);
    EXPECT_EQ(achievement.lastReportedDate(), foundation::kMinDateTime);
}

}  // namespace
}  // namespace sdk
