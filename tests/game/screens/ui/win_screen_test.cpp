/*
 * Follows a won level from the win screen to the next client: reward, unlocked tool, end-of-day
 * bonus and the move to the next level and day. Win() opens the screen directly, so each test
 * first sets the level and the position within the day that it needs. Money is then compared with
 * the fixed reward of mood 4 or with the range of a random one.
 */
#include "support/screens_test.h"

namespace game {
namespace {

using ::testing::AllOf;
using ::testing::Ge;
using ::testing::Le;

/// Mood 4 has no random factor, so twenty actions pay exactly this.
constexpr int kReward = 250;

class WinScreenTest : public test::ScreensTest {
protected:
    static void Win(int mood = 4) { Screens().ShowWinScreen(mood, 20); }
    void AwaitNextClient() { Pass(20.0); }
};

TEST_F(WinScreenTest, ALevelPaysOnceAndAdvancesOnceHoweverEarlyAndOftenDoneIsPressed) {
    int wins = 0;
    // The delays put the presses at different moments of the win screen, from its first pressable
    // frame to well after it has settled.
    for (const auto [secondsBeforeDone, level] : {std::pair{0.0, 11}, {0.9, 12}, {1.6, 13}, {5.0, 14}}) {
        Progress().SetCurrentLevel(level);
        // Back to the day's first client, so that no win ends the day. A finished day would reset
        // DayMoney() and spoil the running total of 250, 500, 750 and 1000.
        Progress().SetLevelIndexInDayType(0);
        Win();
        const engine::Vector2 done = AwaitControl("WinDone");
        Pass(secondsBeforeDone);
        Touch(done, 3);
        AwaitNextClient();

        ++wins;
        EXPECT_EQ(Progress().CurrentLevel(), level + 1) << secondsBeforeDone;
        EXPECT_EQ(Progress().Money(), wins * kReward) << secondsBeforeDone;
        EXPECT_EQ(Progress().DayMoney(), wins * kReward) << secondsBeforeDone;
    }
}

TEST_F(WinScreenTest, TheRewardFollowsTheMood) {
    // The upper bounds for moods 2, 3 and 6 are 1000 divided by the mood and rounded down: 500,
    // 333 and 166. Mood 6 has no spread, and mood 1 ranges upwards from 1000.
    for (const auto [mood, least, most] : {std::tuple{1, 1000, 1100}, {2, 450, 500}, {3, 266, 333}, {6, 166, 166}}) {
        Progress().SetCurrentLevel(20);
        Progress().SetLevelIndexInDayType(0);
        // Starting from zero makes the balance equal to this reward, and so to the amount on the
        // screen.
        Progress().SetMoney(0);
        Win(mood);
        Pass(6.0);
        EXPECT_THAT(Progress().Money(), AllOf(Ge(least), Le(most))) << mood;
        EXPECT_EQ(TextOf("Amount"), std::to_string(Progress().Money()));
        Tap("WinDone");
        AwaitNextClient();
    }
}

TEST_F(WinScreenTest, AnUnlockedToolIsPresentedBeforeAnythingIsPaidOrDoneCanBePressed) {
    const auto [tool, level] = LevelsSettings::Instance().levelsToOpenMakeUp.front();
    Progress().SetCurrentLevel(level);
    Win();
    // Looks at each of 360 frames, six seconds at 60 a second, since Done could otherwise flash up
    // unnoticed between two checks.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        ASSERT_FALSE(PointOf("WinDone")) << frame;
        Step();
    }
    EXPECT_EQ(Progress().Money(), 0);
    // The tool is already owned while it is being presented; only the money waits for TakeTool.
    EXPECT_THAT(Progress().OpenedInstruments(), ::testing::Contains(tool));

    Tap("TakeTool");
    Pass(4.0);
    EXPECT_EQ(Progress().Money(), kReward);
    EXPECT_EQ(engine::Scene::FindObject("Preview"), nullptr);
}

TEST_F(WinScreenTest, AnEarlyDoneCountsTowardsItsOwnDayWhoseBonusIsPaidOnce) {
    // The last client of the first day, so this win completes it.
    Progress().SetLevelIndexInDayType(static_cast<int>(LevelsSettings::Instance().Day(0).charTypes.size()) - 1);
    Win();
    Tap("WinDone");
    AwaitControl("DeclineBonus");
    EXPECT_EQ(TextOf("Title"), "DAY 1 COMPLETE!");

    const engine::Vector2 decline = AwaitControl("DeclineBonus");
    Tap("WatchForBonus", 2);
    // Declines at the remembered point after the video was chosen, which must not count as a
    // second answer.
    Touch(decline);
    AwaitNextClient();
    // What remains after the reward is the bonus, between 200 and 250, so a bonus paid twice would
    // exceed the range.
    EXPECT_THAT(Progress().Money() - kReward, AllOf(Ge(kReward * 4 / 5), Le(kReward)));
    EXPECT_EQ(Progress().DayMoney(), 0);
    EXPECT_EQ(Progress().CurrentLevel(), 1);
    EXPECT_EQ(TextOf("Day"), "DAY 2");
}

TEST_F(WinScreenTest, DayTypesRunInOrderAtFirstAndAreDrawnFromTheLaterOnesFromLevelFifteen) {
    // Ends a day at the given level and returns the type of the next one. Index 99 lies past the
    // last client of the day, which makes the increment close it.
    const auto endDay = [](int level, int dayType) {
        Progress().SetCurrentLevel(level);
        Progress().SetDayTypeIndex(dayType);
        Progress().SetLevelIndexInDayType(99);
        EXPECT_TRUE(UIManager::IncrementDayAndLevel());
        return Progress().DayTypeIndex();
    };
    EXPECT_EQ(endDay(13, 0), 1);
    // The fifth type is the last, so the order wraps round to the first.
    EXPECT_EQ(endDay(13, 4), 0);
    std::set<int> drawn;
    for (int i = 0; i < 50; ++i) {
        // Level 14 becomes 15 here, where the random choice begins. If the three types are equally
        // likely, 50 draws miss one of them about once in 200 million runs.
        drawn.insert(endDay(14, 0));
    }
    EXPECT_THAT(drawn, ::testing::ElementsAre(2, 3, 4));
}

}  // namespace
}  // namespace game
