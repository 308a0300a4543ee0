#include "sdk/native/playgames/qk_saved_games_gpgs.h"
#include "support/phone_test.h"

namespace sdk {
namespace {

using namespace std::chrono;
using Saved = QKSavedGamesGPGS;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr engine::DateTime kMoment = sys_days(2025y / March / 4d) + 17h;

class SavedGames : public test::PhoneTest {
protected:
    SavedGames() {
        Saved::OnProgressLoad.Subscribe([this](bool success) { events.push_back(success ? "loaded" : "not loaded"); });
        Saved::OnProgressSaved.Subscribe([this](bool success) { events.push_back(success ? "saved" : "not saved"); });
    }

    void SignIn() {
        Saved::Initialize();
        Step(2);
        ASSERT_TRUE(Saved::IsAuthenticated());
    }

    std::vector<std::string> events;
};

TEST_F(SavedGames, ValuesGoToTheCloudAndComeBack) {
    SignIn();
    Saved::SetBool("bool", true, false);
    Saved::SetInt("int", 5, false);
    Saved::SetFloat("float", 0.25f, false);
    Saved::SetDouble("double", 2.5, false);
    Saved::SetDateTime("moment", kMoment, false);
    Saved::SetString("text", "caf\u00e9", true);
    Saved::SetInt("unsaved", 1, false);
    Saved::LoadGameProgress();
    Step();

    EXPECT_THAT(events, ElementsAre("not loaded", "saved", "loaded"));
    EXPECT_TRUE(Saved::IsLoaded());
    EXPECT_FALSE(Saved::HasKey("unsaved"));
    EXPECT_TRUE(Saved::GetBool("bool", false));
    EXPECT_EQ(Saved::GetInt("int", 0), 5);
    EXPECT_EQ(Saved::GetFloat("float", 0.0f), 0.25f);
    EXPECT_EQ(Saved::GetDouble("double", 0.0), 2.5);
    EXPECT_EQ(Saved::GetDateTime("moment"), kMoment);
    EXPECT_EQ(Saved::GetString("text"), "caf\u00e9");

    Saved::DeleteGameProgress();
    EXPECT_TRUE(Saved::HasKey("int"));
    Saved::LoadGameProgress();
    Step();
    EXPECT_FALSE(Saved::HasKey("int"));
}

TEST_F(SavedGames, ReadsConvertWhatCanBeConverted) {
    Saved::JSONGameProgressLoaded(R"({"int": 5, "half": 2.5, "huge": 1.0e30, "flag": true, "text": "7", "list": [1]})");
    Saved::SetDateTime("moment", kMoment, true);

    EXPECT_EQ(Saved::GetDouble("int", 0.0), 5.0);
    EXPECT_EQ(Saved::GetString("int"), "5");
    EXPECT_EQ(Saved::GetInt("half", 0), 2);
    EXPECT_EQ(Saved::GetString("flag"), "True");
    EXPECT_EQ(Saved::GetString("moment"), "03/04/2025 17:00:00");
    for (const char* key : {"text", "list", "missing"}) {
        EXPECT_EQ(Saved::GetInt(key, -1), -1) << key;
        EXPECT_EQ(Saved::GetDateTime(key, kMoment), kMoment) << key;
    }
    EXPECT_THROW(Saved::GetInt("huge", 0), engine::InvalidCastError);
    EXPECT_THROW(Saved::GetInt("moment", 0), engine::InvalidCastError);
    EXPECT_THROW(Saved::GetDateTime("int"), engine::InvalidCastError);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(SavedGames, FailedSaveBringsTheCloudsCopyBack) {
    SignIn();
    Saved::SetInt("level", 1, true);
    phone.SetNetwork(false);
    Saved::SetInt("level", 2, true);
    Step(2);

    EXPECT_THAT(events, ElementsAre("not loaded", "saved", "not saved", "loaded"));
    EXPECT_EQ(Saved::GetInt("level", 0), 1);
}

TEST_F(SavedGames, DeletingSavesOnlyWhenSomethingWent) {
    SignIn();
    Saved::DeleteAll();
    Saved::SetInt("a", 1, false);
    Saved::SetInt("b", 2, false);
    Saved::DeleteKey("missing");
    Saved::DeleteKey("a");
    Saved::DeleteAll();
    EXPECT_THAT(CallsOf(Saved::METHOD_SAVE_GAME_PROGRESS), ElementsAre(R"(["{\"b\":2}"])", R"(["{}"])"));
}

TEST_F(SavedGames, UnreadableCloudTextLeavesNothing) {
    for (const char* json : {"", " ", "null", "[1]", "7", "{\"a\":", "{\"a\":\"\\u12"}) {
        events.clear();
        Saved::JSONGameProgressLoaded(R"({"a": 1})");
        Saved::JSONGameProgressLoaded(json);
        EXPECT_THAT(events, ElementsAre("loaded", "not loaded")) << json;
        EXPECT_FALSE(Saved::IsLoaded() || Saved::HasKey("a")) << json;
    }
}

}  // namespace
}  // namespace sdk
