/*
 * Starts the playtest runner as a child process with a written scenario, and checks the analytics
 * events, plug-in calls and log lines it prints. Override() writes settings files into the test's
 * temporary folder, and Play() then runs the program on them and collects its output. Those()
 * filters that output, while Saved() reads the preferences the run left behind. The data folder
 * outlives a run, so a second Play() in the same test acts as the next launch of an installed
 * game.
 */
#include <regex>

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "support/analytics_event.h"
#include "support/child_process.h"
#include "support/loopback_server.h"
#include "support/temporary_folder.h"

namespace {

using namespace testing;

/// Plays the whole game in the playtest runner, and looks at what reached the phone's plug-ins.
class Launches : public Test {
protected:
    /// Short levels; the second client wears jewelry, so she brings the offer of a video.
    Launches() {
        // Only the second level has two stages, which gives it two matches with room for an
        // interstitial between them. The first day has four clients, so the three levels played at
        // most in these tests do not complete it.
        Override("LevelsSettings", R"({
            "levelsData": [{"makeUpType": ["Cutter"]}, {"makeUpType": ["Cutter", "Lipstick"]}, {"makeUpType": ["Cutter"]}],
            "daysSettings": [{"charTypes": ["Regular", "WithJewelry", "Regular", "Regular"]},
                {"charTypes": ["Regular"]}, {"charTypes": ["Regular"]}, {"charTypes": ["Regular"]},
                {"charTypes": ["Regular"]}]})");
    }

    /// The saved preferences, each as "key=value".
    std::vector<std::string> Saved() const {
        // The parser keeps the keys in alphabetical order, so a test can list the entries in a
        // fixed sequence. Text values keep their quotes through dump(), as in `user_id_gdpr="u1"`.
        const auto saved = nlohmann::json::parse(engine::ReadFile(_folder.Path() / "data" / "prefs.json").value());
        std::vector<std::string> entries;
        for (const auto& [key, value] : saved.items()) {
            entries.push_back(key + "=" + value.dump());
        }
        return entries;
    }

    // Replaces one settings file as a whole. It has to come before the Play() that should see it,
    // because the runner gets the folder at its start.
    void Override(const std::string& settings, std::string_view json) const {
        engine::ReplaceFile(_folder.Path() / "settings" / (settings + ".json"), json);
    }

    /// One run of the program. Every run of a test has the same saved data.
    void Play(std::string_view scenario) {
        const std::filesystem::path file = _folder.Path() / "scenario.txt";
        engine::ReplaceFile(file, scenario);
        test::ChildProcess runner(
            "playtest", {"--data-dir", _folder.Path() / "data", "--settings", _folder.Path() / "settings", file});
        // Those() therefore speaks of the latest run only, even when a test launches the game
        // several times.
        _happenings.clear();
        std::string complaint;
        while (const auto line = runner.ReadLine()) {
            // Parsing without exceptions gives a discarded value for a line that is not JSON. It
            // is no object, so the line joins the complaint that is printed if the runner fails.
            const auto json = nlohmann::json::parse(*line, nullptr, false);
            if (!json.is_object()) {
                complaint += *line;
            } else if (json.contains("call")) {
                // An analytics event is rewritten as readable text; any other call becomes its
                // name followed directly by its arguments, as in `QKMoPubSetUserConsent[false]`.
                const std::string method = json["call"];
                _happenings.push_back(method == "QKAppsflyerLogRichEvent" ? test::DescribeEvent(json["args"])
                                                                          : method + json["args"].dump());
            } else if (json.contains("log")) {
                _happenings.push_back(json["log"]);
            }
        }
        // A failure here leaves Play() but not the test, whose later checks still run on what was
        // collected.
        ASSERT_EQ(runner.ExitStatus(), 0) << complaint;
    }

    /// The events, calls and log lines that begin as `pattern` says, in order. Durations read "N".
    std::vector<std::string> Those(const std::string& pattern) const {
        // The brackets tie the anchor to every alternative: without them, `a|b` would match b
        // anywhere in a line.
        const std::regex wanted("^(" + pattern + ")");
        const std::regex duration("(time|delay)=[0-9]+");
        std::vector<std::string> found;
        for (const std::string& happening : _happenings) {
            if (std::regex_search(happening, wanted)) {
                // Real durations differ from run to run, so `time=734` becomes `time=N`.
                found.push_back(std::regex_replace(happening, duration, "$1=N"));
            }
        }
        return found;
    }

private:
    test::TemporaryFolder _folder;
    std::vector<std::string> _happenings;
};

TEST_F(Launches, AFreshInstallSendsItsEventsInOrderAndTheNextLaunchGoesOn) {
    // Answers the two dialogs of a first start and plays three levels. The refusal in the second
    // is what the consent calls below pass on as false.
    Play("dialog ACCEPT\ndialog Deny\nplay 3\nexpect level 3\n");
    EXPECT_THAT(Those("QK\\w+SetUserConsent"),
                ElementsAre("QKAppsflyerSetUserConsent[false]", "QKMoPubSetUserConsent[false]"));
    const std::string interstitial = " unit_id=glamora-interstitial status=Success error_description=";
    const std::string video = " unit_id=glamora-video status=Success error_description=";
    // The whole sequence has to match, with nothing between. Level 1 shows both kinds of ad: the
    // interstitial opens before match 0 is reported as finished, and the jewelry video comes after
    // the last match but before the level is finished.
    const std::vector<std::string> expected{
        "session_start session_id",
        "gdpr_status consent_status=StatusDenied status=Success error_description= session_id",
        "ab_test_join af_param_test= af_param_group=hardcoded af_param_hc=1",
        "session_start af_param_1=",

        "level_start level_number=0 attempt=0",
        "match_start level_number=0 match_number=0 attempt=0",
        "match_finish level_number=0 match_number=0 time=N status=Success attempt=0",
        "level_finish level_number=0 time=N status=Success attempt=0",

        "level_start level_number=1 attempt=0",
        "match_start level_number=1 match_number=0 attempt=0",
        "Interstitial_Show placement=AfterMatch" + interstitial,
        "match_finish level_number=1 match_number=0 time=N status=Success attempt=0",
        "match_start level_number=1 match_number=1 attempt=0",
        "Interstitial_Hide placement=AfterMatch" + interstitial,
        "match_finish level_number=1 match_number=1 time=N status=Success attempt=0",
        "RewardedVideo_Show placement=JewelryPopup" + video,
        "af_mopub_video_reward placement=JewelryPopup reward=Items session_id",
        "RewardedVideo_Hide placement=JewelryPopup" + video,
        "level_finish level_number=1 time=N status=Success attempt=0",

        "level_start level_number=2 attempt=0",
        "match_start level_number=2 match_number=0 attempt=0",
        "match_finish level_number=2 match_number=0 time=N status=Success attempt=0",
        "level_finish level_number=2 time=N status=Success attempt=0",

        "session_finish time=N",
        "session_finish time=N session_id",
    };
    EXPECT_THAT(Those("session_|gdpr_|ab_test|level_|match_|Interstitial_|RewardedVideo_|af_mopub_video"),
                ElementsAreArray(expected));

    // The next launch on the same data: the level is kept and no dialog or A/B event returns, but
    // the stored refusal is handed to AppsFlyer again.
    Play("wait 1\nexpect level 3\n");
    EXPECT_THAT(Those("QKActivityShowPopup|gdpr_|ab_test"), IsEmpty());
    EXPECT_THAT(Those("QKAppsflyerSetUserConsent"), ElementsAre("QKAppsflyerSetUserConsent[false]"));
}

TEST_F(Launches, AnEraseFoundAtAResumeInTheGameKeepsThePlayerOutForGood) {
    test::LoopbackServer server;
    server.Answer("/api/user", test::Reply{.body = R"({"id": "u1"})"});
    // The server reports the user as deleted from the outset, so the erase is there to be found at
    // any later query.
    server.Answer("/api/user/u1", test::Reply{.body = R"({"userStatus": "DELETED", "targeting": true})"});
    Override("ServiceAddresses", R"({"userStorageProduction": ")" + server.Url("/api") + "\"}");
    Override("SimulatedPhone", R"({"advertisingId": "ad-1"})");
    // Counts the dialogs of the latest run. The bracket is escaped because the text is used as a
    // regular expression.
    const auto removals = [this] { return Those("QKActivityShowPopup\\[\"Data removal\"").size(); };
    // All that may remain after the erase, in the order Saved() gives. The comparison is exact, so
    // a single leftover key of the player's progress would fail it.
    const std::vector<std::string> kept{
        R"(is_last_position_in_europe=1)",
        R"(is_user_consent_available=1)",
        R"(saved_firebase_id="")",
        R"(saved_idfa="ad-1")",
        R"(user_id_gdpr="u1")",
        R"(was_idfa_saved_on_server=1)",
        R"(was_personal_data_deleted=1)",
        R"(was_privacy_popups_shown=1)",
    };

    // Registered at the first start, and erased while the game scene is up. Every resume finds the erase again.
    Play("dialog ACCEPT\ndialog ACCEPT\nplay 1\nbackground 5\nwait 2\nbackground 5\nbackground 5\nwait 2\n");
    // Three resumes, but one dialog: finding the erase again must not stack another on top.
    EXPECT_EQ(removals(), 1);
    EXPECT_THAT(Saved(), ElementsAreArray(kept));

    // Restarting does not let the player back in. Each launch shows the dialog once, the resume
    // within it adds none, and the saved data stays the same.
    for (int start = 0; start < 2; ++start) {
        Play("wait 2\nbackground 5\nwait 2\nexpect dialog \"Data removal\"\n");
        EXPECT_EQ(removals(), 1);
        EXPECT_THAT(Those("QKActivityShowPopup"), SizeIs(1));
        EXPECT_THAT(Saved(), ElementsAreArray(kept));
    }
    std::vector<std::string> requests;
    for (const test::ServedRequest& request : server.Requests()) {
        requests.push_back(request.method + " " + request.target);
    }
    // The server has seen all three runs. One registration in total means that the later launches
    // used the saved id instead of creating a new user.
    EXPECT_THAT(requests, Contains("POST /api/user").Times(1));
    EXPECT_THAT(requests, Contains("GET /api/user/u1").Times(Ge(3)));
    EXPECT_THAT(requests, Each(AnyOf("POST /api/user", "GET /api/user/u1")));
}

// One way for ads to behave. `name` becomes the end of the test's name, `step` is the scenario
// line that brings the situation about, and the two numbers are what the run should then show.
struct AdSituation {
    const char* name;
    const char* step;
    std::size_t fullScreenAds;
    std::size_t rewards;
};

// GoogleTest finds this by its name and prints the step when a case fails, instead of the bytes of
// the struct.
void PrintTo(const AdSituation& situation, std::ostream* out) {
    *out << situation.step;
}

class LaunchesWithAds : public Launches, public WithParamInterface<AdSituation> {};

TEST_P(LaunchesWithAds, FinishTheirLevelsPayOnlyForWatchedVideosAndGetTheMusicBack) {
    // One interstitial at most, however long the levels take.
    Override("RemoteSettings", R"({"IsABTestEnabled": false, "kCoolDownTimeServerKey": 10000})");
    // The step comes after the first level, so it governs the second one, which has both the stage
    // change and the jewelry offer.
    Play(std::string("play 1\n") + GetParam().step + "\nplay 1\nexpect level 2\n");

    EXPECT_THAT(Those("af_mopub_video_reward"), SizeIs(GetParam().rewards));
    // Builds the expected alternation: the music starts once, and again after each ad that was
    // shown. Two ads make five entries, none leaves just the first.
    std::vector<Matcher<std::string>> music{"[Sound] Play music"};
    for (std::size_t ad = 0; ad < GetParam().fullScreenAds; ++ad) {
        music.insert(music.end(), {HasSubstr("_Show"), "[Sound] Play music"});
    }
    // The dots stand for the square brackets of the log line, which would otherwise open a
    // character class.
    EXPECT_THAT(Those("Interstitial_Show|RewardedVideo_Show|.Sound. Play music"), ElementsAreArray(music));
}

// Only a watched video pays. Skipped and failing ads still count as two shows, so the music has to
// come back after them as well, while without ads or a network nothing interrupts it.
INSTANTIATE_TEST_SUITE_P(, LaunchesWithAds,
                         Values(AdSituation{"Watched", "ads watch", 2, 1}, AdSituation{"Skipped", "ads skip", 2, 0},
                                AdSituation{"Failing", "ads fail", 2, 0}, AdSituation{"Absent", "ads none", 0, 0},
                                AdSituation{"Offline", "network off", 0, 0}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
