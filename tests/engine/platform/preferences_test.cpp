/*
 * Opens the store of saved values on a temporary folder, closes it and opens it again, to see what
 * survives bad files, failed writes and a killed process. The setters and getters are static and
 * name no store, so a store must be alive around them, and the tests let one go out of scope
 * before they open the next. The fixture adds a virtual clock for the delayed write and gathers
 * log lines.
 */
#include "engine/platform/preferences.h"

#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace testing;

/// Without an application, so that the store can be opened again and again.
class SavedData : public Test {
protected:
    SavedData() {
        Log::SetSink([this](LogLevel, std::string_view line) { log.emplace_back(line); });
    }
    // The sink captures this fixture, so it is replaced here, while the log it appends to still
    // exists.
    ~SavedData() override { Log::SetSink({}); }

    // There is no Flush here: the end of the store's scope has to bring the level to the disk.
    void SaveLevel(int level) const {
        const Preferences store(folder.Path());
        Preferences::SetInt("level", level);
    }

    test::TemporaryFolder folder;
    // Initialised from the folder, so it must stay declared after it, as the time must after its
    // clock.
    fs::path file = folder.Path() / "prefs.json";
    VirtualClock clock{DateTime()};
    Time time{clock};
    std::vector<std::string> log;
};

TEST_F(SavedData, ValuesKeepTheirTypesInAFileOnlyTheOwnerReads) {
    {
        const Preferences store(folder.Path());
        Preferences::SetInt("int", -7);
        Preferences::SetFloat("float", 2.0f);
        Preferences::SetFloat("infinite", INFINITY);
        Preferences::SetString("text", "é\n");
    }
    const Preferences store(folder.Path());
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 2.0f);
    EXPECT_EQ(Preferences::GetString("text"), "é\n");
    // The value was stored as the float 2.0, so asking for an int gives the fallback 9, not 2.
    EXPECT_EQ(Preferences::GetInt("float", 9), 9);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SavedData, AChangeReachesTheDiskByItselfWithinASecond) {
    Preferences store(folder.Path());
    Preferences::SetInt("level", 3);
    clock.Advance(0.9);
    time.BeginFrame();
    store.WriteBehind();
    // The wait is in real time, at most 3000 times 10 ms or 30 seconds, and ends as soon as the
    // file exists.
    for (int tries = 0; tries < 3000 && !fs::exists(file); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_THAT(ReadFile(file), Optional(HasSubstr(R"("level": 3)")));
}

TEST_F(SavedData, AnUnreadableFileIsSetAsideAndClearingRemovesEveryCopy) {
    SaveLevel(41);
    // Cut off inside the number 41: a reader that accepted the rest would answer 4, so 41 can only
    // come from another copy.
    ReplaceFile(file, R"({"level": 4)");
    {
        const Preferences store(folder.Path());
        EXPECT_EQ(Preferences::GetInt("level"), 41);
        Preferences::Flush();
        EXPECT_EQ(ReadFile(folder.Path() / "prefs.json.unreadable-1"), R"({"level": 4)");
        Preferences::DeleteAll();
    }
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        EXPECT_EQ(ReadFile(entry.path()), "{}\n") << entry.path();
    }
}

TEST_F(SavedData, ADiskThatRefusesIsMentionedOnceAndTriedAgain) {
    const Preferences store(folder.Path());
    const fs::path obstacle = folder.Path() / "prefs.json.part";
    // A directory under this name cannot be opened as a file to write, which makes each save fail
    // until it is removed.
    fs::create_directory(obstacle);
    for (const int level : {1, 2}) {
        Preferences::SetInt("level", level);
        Preferences::Flush();
    }
    EXPECT_THAT(log, ElementsAre(HasSubstr("cannot save")));

    fs::remove(obstacle);
    // No value is set again, so the 2 from the failed saves must still be waiting to be written.
    Preferences::Flush();
    EXPECT_THAT(ReadFile(file), Optional(HasSubstr(R"("level": 2)")));
}

TEST_F(SavedData, ASecondGameOnTheFolderIsRefused) {
    const FolderLock first(folder.Path());
    EXPECT_THROW(Preferences{folder.Path()}, AssetError);
}

TEST_F(SavedData, AProcessKilledWhileItSavesLeavesOneWholeState) {
    for (int round = 0; round < 20; ++round) {
        std::array<int, 2> hasSaved{};
        ASSERT_EQ(pipe(hasSaved.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const Preferences store(folder.Path());
            for (int level = 1;; ++level) {
                Preferences::SetInt("level", level);
                // The padding makes each save long enough to be interrupted; stoi stops at the
                // first space, so "7   " still compares as 7.
                Preferences::SetString("twin", std::to_string(level) + std::string(50'000, ' '));
                Preferences::Flush();
                if (level == 1) {
                    close(hasSaved[1]);
                }
            }
        }
        // A read reports the end of the pipe only when every writing end is closed. The child
        // closes its own after the first save, so with this one closed too the read below waits
        // until a whole state exists.
        close(hasSaved[1]);
        char nothing = 0;
        ASSERT_EQ(read(hasSaved[0], &nothing, 1), 0);
        close(hasSaved[0]);
        // From 0 in the first round to 3230 microseconds in the last, so that the kill falls at
        // differing points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(170 * round));
        kill(child, SIGKILL);
        // Waits until the child is really gone, since the store opened next needs the folder for
        // itself.
        waitpid(child, nullptr, 0);

        const Preferences store(folder.Path());
        EXPECT_EQ(Preferences::GetInt("level"), std::stoi(Preferences::GetString("twin")));
    }
    EXPECT_THAT(log, IsEmpty());
}

}  // namespace

}  // namespace engine
