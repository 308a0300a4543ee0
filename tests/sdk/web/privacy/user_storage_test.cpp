/*
 * Covers the exchange with the user storage: registering a player, reporting a changed advertising
 * id, erasing data when the status demands it and fetching a token for the terms page. Tests queue
 * replies, run the flow and compare the exact requests and stored values. An erase is remembered,
 * so it is carried out again on later starts and resumes. Replies that cannot be read leave the
 * player's data untouched.
 */
#include "sdk/web/privacy/privacy_test.h"
#include "sdk/web/privacy/qk_privacy_settings.h"

namespace sdk {
namespace {

using foundation::CustomPlayerPrefs;
using test::ConsentListener;
using test::Reply;
using testing::ElementsAre;

using UserStorage = test::PrivacyTest;

TEST_F(UserStorage, AgreementIsPostedEveryTenSecondsUntilAnIdComesBack) {
    // The first four replies give no usable id, and three of them come with a success status. The
    // id becomes part of the path in later requests, where ".." would point to another address.
    // Extra members, as in the last reply, do no harm.
    server.Answer("/api/user", {{.status = 500},
                                {.body = "<html>Sign in to the hotel's network</html>"},
                                {.body = R"({"id": ""})"},
                                {.body = R"({"id": ".."})"},
                                {.body = R"({"id": "u1", "status": "ACTIVE", "extra": [1]})"}});
    Start();
    Press("ACCEPT");
    Press("ACCEPT");
    // Starts no second chain of attempts.
    for (const bool isOnline : {false, true}) {
        phone.SetNetwork(isOnline);
        Step();
    }
    // Attempts fall at about 0, 10, 20 and 30 seconds, which makes four. The fifth is due at 40.
    PassAnswering(39.0);
    EXPECT_EQ(Served().size(), 4);
    EXPECT_FALSE(Manager::WasIdfaSavedOnServer());

    // Long enough for two or three more attempts, but the fifth brings the id and ends the series.
    PassAnswering(30.0);
    const std::string post =
        fmt::format(R"(POST /api/user {{"appId":"app","idfa":"ad-1","idfv":"{}","osType":"ANDROID","targeting":true}})",
                    engine::Device::UniqueIdentifier());
    EXPECT_EQ(Served(), std::vector(5, post));
    EXPECT_EQ(server.Requests().at(0).headers.at("Authorization"), "Basic YXBwOmtleQ==");
    EXPECT_EQ(server.Requests().at(0).headers.at("Content-Type"), "application/json");
    EXPECT_EQ(Manager::UserId(), "u1");
    EXPECT_EQ(Manager::SavedIdfa(), "ad-1");
    EXPECT_TRUE(Manager::WasIdfaSavedOnServer());
}

TEST_F(UserStorage, ChangedAdvertisingIdIsPostedAndTheServersTargetingIsAdopted) {
    // Needs encoding: the path carries a%2Fb%3F, while the JSON body keeps the id as it is.
    SaveRegisteredPlayer("a/b?");
    // No longer the phone's "ad-1", so the start has a change to post.
    Manager::SavedIdfa.Set("ad-0");
    server.Answer("/api/user/a%2Fb%3F", {.body = R"({"userStatus": "ACTIVE", "targeting": false})"});
    server.Answer("/api/user/idfa", {{.status = 503}, {.status = 200}});
    Start();
    // The 503 is followed by a second post after ten seconds, and the id counts as saved only when
    // that one succeeds.
    PassAnswering(10.1);

    const char* post = R"(POST /api/user/idfa {"appId":"app","idfa":"ad-1","userId":"a/b?"})";
    EXPECT_THAT(Served(), ElementsAre("GET /api/user/a%2Fb%3F", post, post));
    EXPECT_EQ(Manager::SavedIdfa(), "ad-1");
    EXPECT_THAT(ConsentListener::heard, ElementsAre(false, false));
    EXPECT_EQ(releases, 1);
}

TEST_F(UserStorage, EraseAtTheStartWipesAllButTheIdsAndNeverReleasesTheGame) {
    SaveRegisteredPlayer();
    CustomPlayerPrefs::SetInt("money", 500);
    // Lower-case "active" does not count as ACTIVE and leads to an erase. The second reply is a
    // proper active status, yet the next start erases again because the first decision was stored.
    server.Answer("/api/user/u1", {{.body = R"({"userStatus": "active", "targeting": true})"}, {.body = kActive}});
    Start();

    EXPECT_EQ(erasures, 1);
    EXPECT_FALSE(CustomPlayerPrefs::HasKey("money"));
    EXPECT_EQ(Manager::UserId(), "u1");
    ASSERT_TRUE(phone.OpenDialog());
    EXPECT_EQ(phone.OpenDialog()->title, "Data removal");

    Start();
    // Goes past the half-second limit, to show that a pending erase is not released by waiting.
    Pass(1.0);
    EXPECT_EQ(erasures, 2);
    EXPECT_EQ(releases, 0);
}

TEST_F(UserStorage, SlowStatusHoldsTheStartHalfASecondAndItsEraseActsOnResume) {
    SaveRegisteredPlayer();
    // The first reply is kept back until it is released by hand. The 500 answers the later status
    // requests and cannot cause an erase by itself.
    server.Answer("/api/user/u1", {{.body = R"({"userStatus": "DELETED"})", .isHeld = true}, {.status = 500}});
    Begin();
    Pass(0.45);
    EXPECT_EQ(releases, 0);
    // The total is now 0.6 seconds, past the half-second limit, so the game starts without the
    // status.
    Pass(0.15);
    EXPECT_EQ(releases, 1);

    server.ReleaseHeldReplies();
    AwaitAnswers();
    // The late answer is only noted while the game runs. The wipe waits until the player leaves
    // and returns.
    EXPECT_EQ(erasures, 0);
    LeaveAndReturn();
    EXPECT_EQ(erasures, 1);
    EXPECT_EQ(releases, 1);

    // The store is wiped again, under the one dialog that cannot be closed.
    LeaveAndReturn();
    EXPECT_EQ(erasures, 2);
    EXPECT_THAT(CallsOf("QKActivityShowPopup"), testing::SizeIs(1));
    EXPECT_EQ(phone.OpenDialog()->title, "Data removal");
}

TEST_F(UserStorage, OnlyAWellFormedReplyCanEraseThePlayer) {
    SaveRegisteredPlayer();
    Start();
    const std::string deleted = R"({"userStatus": "DELETED", "targeting": false})";
    // Covers empty and non-JSON text, JSON that is not an object, broken text, very deep nesting,
    // a body cut short and an error status. The last two carry a valid DELETED body, so the
    // transfer and the status must be checked before the content.
    const std::vector<Reply> failures{
        {.body = ""},
        {.body = "<html>{}</html>"},
        {.body = "null"},
        {.body = "[{}]"},
        {.body = R"({"userStatus": "ACT)"},
        {.body = "{\"a\":", .repeats = 100'000},
        {.body = deleted, .isCutOff = true},
        {.status = 404, .body = deleted},
    };
    for (const Reply& reply : failures) {
        server.Answer("/api/user/u1", reply);
        LeaveAndReturn();
        ASSERT_EQ(erasures, 0) << reply.body;
        EXPECT_TRUE(Manager::IsUserConsentAvailable()) << reply.body;
    }

    // A readable object without a status does erase the player, because only ACTIVE keeps the
    // data.
    server.Answer("/api/user/u1", {.body = "{}"});
    LeaveAndReturn();
    EXPECT_EQ(erasures, 1);
}

TEST_F(UserStorage, ARetryPauseUnderASecondIsRefused) {
    // The range is checked while the settings load, so a bad value stops there and is not
    // corrected.
    const auto load = [&](const std::string& seconds) {
        OverrideSettings("QKPrivacySettings", R"({"secondsForSendDataOnServer": )" + seconds + "}");
        return engine::Assets::LoadSettings<QKPrivacySettings>();
    };
    for (const char* seconds : {"0", "0.99", "-1"}) {
        EXPECT_THAT([&] { load(seconds); }, testing::ThrowsMessage<engine::AssetError>(testing::HasSubstr(
                                                "secondsForSendDataOnServer: expected a number from 1 to 86400")))
            << seconds;
    }
    // The lower limit itself is accepted.
    EXPECT_NO_THROW(load("1"));
}

class TermsToken : public test::PrivacyTest {
protected:
    using PrivacyTest::PrivacyTest;

    void Ask() {
        // Cleared first, so that an empty answer means "not called yet" and differs from "failed".
        answer.reset();
        Manager::Instance()->GetTermsAndPolicyURI(
            [this](bool isSuccess, const std::string& uri) { answer = isSuccess ? uri : "failed"; });
    }

    std::optional<std::string> answer;
};

TEST_F(TermsToken, IsAppendedEncodedAndWaitedForTwoSecondsAtMost) {
    Ask();
    // No player is registered, so no token is needed and the plain address comes back within the
    // call.
    EXPECT_EQ(answer, "https://terms.example/page");

    SaveRegisteredPlayer();
    // The first token holds characters with a meaning in a query, so & becomes %26 and the space
    // %20. The second reply never arrives, to test the time limit.
    server.Answer("/api/user/token/u1", {{.body = "a&b c"}, {.isHeld = true}});
    Ask();
    AwaitAnswers();
    EXPECT_EQ(answer, "https://terms.example/page?token=a%26b%20c");

    Ask();
    Pass(1.9);
    EXPECT_FALSE(answer);
    // Brings the wait to 2.1 seconds. The caller is told of the failure and does not get an
    // address without a token.
    Pass(0.2);
    EXPECT_EQ(answer, "failed");
}

class DevelopmentTermsToken : public TermsToken {
protected:
    // The build type selects the "/dev/api" server and the development key, and adds "&dev=true"
    // to the address.
    DevelopmentTermsToken() : TermsToken(test::DevelopmentBuild) {}
};

TEST_F(DevelopmentTermsToken, ComesFromTheDevelopmentServerWithItsOwnKey) {
    SaveRegisteredPlayer();
    server.Answer("/dev/api/user/token/u1", {.body = "abc"});
    Ask();
    AwaitAnswers();
    EXPECT_EQ(answer, "https://terms.example/page?token=abc&dev=true");
    EXPECT_EQ(server.Requests().at(0).headers.at("Authorization"), "Basic YXBwOmRldg==");
}

}  // namespace
}  // namespace sdk
