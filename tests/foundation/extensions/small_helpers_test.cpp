/*
 * Checks small helpers for lists, random picks, text, numbers, time spans and assertions, mostly
 * with one expected value for each rule or edge case.
 */
#include "foundation/extensions/assert.h"
#include "foundation/extensions/collection_extensions.h"
#include "foundation/extensions/numeric_extension.h"
#include "foundation/extensions/stack_randomizer.h"
#include "foundation/extensions/string_extension.h"
#include "foundation/extensions/system_time.h"
#include "foundation/extensions/time_span_extension.h"
#include "support/engine_test.h"

namespace foundation {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StrEq;
using ::testing::ThrowsMessage;
using ::testing::UnorderedElementsAre;
using SmallHelpers = test::EngineTest;

TEST_F(SmallHelpers, ListsAreFilledComparedAndExtended) {
    using namespace ArrayExtension;
    std::vector<int> list;
    InitWith(list, [](int i) { return i * 2; }, 3);
    EXPECT_FALSE(AddExclusive(list, 2));
    // Index 99 lies past the end, so 7 is appended and the list becomes 0, 2, 4, 7.
    EXPECT_TRUE(InsertExclusive(list, 99, 7));
    // The result is a shortened copy; `list` keeps its four items for the lines below.
    EXPECT_THAT(RemoveAt(list, 1), ElementsAre(0, 4, 7));
    // With true a longer list is accepted as it is, while false wants the exact length and gives a
    // list of zeros.
    EXPECT_EQ(EnsureLength(list, 2, true), list);
    EXPECT_THAT(EnsureLength(list, 2, false), ElementsAre(0, 0));
    EXPECT_THAT(Diff<int>({1, 2, 2, 3}, {2, 4}), ElementsAre(1, 3, 4));
    EXPECT_THAT(RandomObjects(list, 9), UnorderedElementsAre(0, 2, 4, 7));
    EXPECT_EQ(RandomObjects(list, 0).size(), 1u);
    EXPECT_EQ(HashSetExtensions::ItemAtIndexLinear(std::set{5, 6}, 2), 0);

    std::vector grid(2, std::vector(2, 0));
    // The first index runs fastest: 0 and 1 start the two rows, then 2 and 3 complete them.
    FillWith(grid, [next = 0]() mutable { return next++; });
    EXPECT_THAT(grid, ElementsAre(ElementsAre(0, 2), ElementsAre(1, 3)));

    int visits = 0;
    // Returning true ends the loop, here at the second item.
    ForEach(list, [&](int value) { return ++visits > 0 && value == 2; });
    EXPECT_EQ(visits, 2);
}

TEST_F(SmallHelpers, RandomizerAvoidsItsRecentPicks) {
    StackRandomizer randomizer(10, 3, 5);
    // Braces evaluate their items from left to right, so `picks[0]` is the oldest pick and the
    // first that may come again once the three values are used up.
    const std::vector picks{randomizer.GetRandomIndex(), randomizer.GetRandomIndex(), randomizer.GetRandomIndex()};
    EXPECT_THAT(picks, UnorderedElementsAre(10, 11, 12));
    EXPECT_EQ(randomizer.GetRandomIndex(), picks[0]);
}

TEST_F(SmallHelpers, TextsAreShortenedCleanedAndParsed) {
    using namespace StringExtension;
    // Digits are cut, not rounded, and M serves for billions too: 12345678901 is over 12345.6
    // million and gives 12345M, not 12346M.
    EXPECT_EQ(GetShortNumberForm("999 1000 1500 12345 123456 1234567 x12345678901!"),
              "999 1k 1.5k 12.3k 123k 1.2M x12345M!");
    EXPECT_EQ(PascalToSnakeCase("HTTPServer"), "h_t_t_p_server");
    EXPECT_EQ(RemoveCharsControl("é\t\n"), "é\n");
    EXPECT_EQ(ReplaceLastOccurrence("a-b-c", "-", "+"), "a-b+c");
    EXPECT_EQ(ParseFloat(" +1,234.5 ", 0), 1234.5f);
    // One above the 16-bit maximum, so the fallback is returned.
    EXPECT_EQ(ParseUShort("65536", 7), 7);
    EXPECT_EQ(LastIndexOf("abab", [](char c) { return c == 'a'; }), 2);
    EXPECT_FLOAT_EQ(NumericExtension::Cut(-1.239f, 2), -1.23f);
}

TEST_F(SmallHelpers, SpansShowTheirComponents) {
    using namespace TimeSpanExtension;
    const TimeSpan span = 26h + 5min + 7s;
    // 26 hours show as 02, since the full day is left out. The timer form turns those 2 hours into
    // minutes, 2 * 60 + 5 = 125, and the short form keeps 26.
    EXPECT_EQ(ToHHMMSS(span), "02:05:07");
    EXPECT_EQ(ToMMSS(span), "05:07");
    EXPECT_EQ(ToHHMM(-span), "00:00");
    EXPECT_EQ(ToTimerString(span), "125:07");
    EXPECT_EQ(ToTimerString(-65s), "-01:-05");
    EXPECT_EQ(ToShortTimeString(span), "26:05:07");

    SystemTime::time();
    Pass(2);
    EXPECT_NEAR(SystemTime::timeSinceLaunch(), 2, 1e-3);
}

TEST_F(SmallHelpers, FailedAssertionsSayWhatAndWhere) {
    // The actual value comes first and the expected one second.
    EXPECT_THAT([] { Assert::AreEquals(1, 2); },
                ThrowsMessage<AssertionException>(StrEq("Assertion exception.\nExpected: '2'\nBut was: '1'")));
    EXPECT_THAT([] { Assert::IsNull(std::optional(5)); }, ThrowsMessage<AssertionException>(HasSubstr("was: '5'")));
    // The trace names this source file, so renaming the file means changing the text here.
    EXPECT_THAT([] { Assert::IsTrue(false, "mine"); },
                ::testing::Throws<AssertionException>(
                    ::testing::Property(&AssertionException::StackTrace, HasSubstr("small_helpers_test.cpp"))));
}

}  // namespace
}  // namespace foundation
