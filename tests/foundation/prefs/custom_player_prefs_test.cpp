/*
 * Checks how typed values are turned into the strings and integers that the preferences store. The
 * tests write through one typed accessor and often read through a plainer one, so they fix the
 * stored format as well as the round trip. They also show what happens to unusable text: a double
 * falls back to the given default, while a moment throws.
 */
#include "foundation/prefs/custom_player_prefs.h"

#include "support/engine_test.h"

namespace foundation {
namespace {

using Prefs = CustomPlayerPrefs;
using TypedPreferences = test::EngineTest;
using namespace std::chrono;

TEST_F(TypedPreferences, OnlyAStoredOneIsTrue) {
    EXPECT_TRUE(Prefs::GetBool("k", true));
    Prefs::SetBool("k", true);
    EXPECT_EQ(Prefs::GetInt("k"), 1);
    Prefs::SetInt("k", 5);
    // The default counts only while nothing is stored. A stored 5 is not 1, so the answer is false
    // despite the default of true.
    EXPECT_FALSE(Prefs::GetBool("k", true));
}

TEST_F(TypedPreferences, DoublesKeepEveryBitAndTheirSpecialValuesAreReadInEitherSpelling) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    // Seventeen significant digits are enough to restore any double exactly. The sign of a NaN is
    // not kept.
    const std::vector<std::pair<double, std::string>> written{
        {0.1, "0.10000000000000001"}, {kInfinity, "Infinity"}, {-kInfinity, "-Infinity"}, {kNaN, "NaN"}, {-kNaN, "NaN"},
    };
    for (const auto& [value, text] : written) {
        Prefs::SetDouble("k", value);
        EXPECT_EQ(Prefs::GetString("k"), text);
        // NaN is unequal to itself, so an ordinary comparison would fail here. The 7 would show
        // that the text could not be read.
        EXPECT_THAT(Prefs::GetDouble("k", 7), testing::NanSensitiveDoubleEq(value)) << text;
    }

    // As earlier versions wrote them.
    const std::vector<std::pair<std::string, double>> read{
        {"INF", kInfinity}, {"-INF", -kInfinity}, {"NAN", kNaN}, {"-NAN", kNaN}, {"much", 7}, {"", 7},
    };
    for (const auto& [text, value] : read) {
        Prefs::SetString("k", text);
        EXPECT_THAT(Prefs::GetDouble("k", 7), testing::NanSensitiveDoubleEq(value)) << text;
    }
}

TEST_F(TypedPreferences, MomentsAreStoredInTheirBinaryForm) {
    const engine::DateTime moment = sys_days(2000y / 1 / 1);
    EXPECT_EQ(Prefs::GetDateTime("k"), kMinDateTime);
    Prefs::SetDateTime("k", moment);
    EXPECT_EQ(Prefs::GetString("k"), "5242508834427387904");
    // The three numbers agree in their lower 62 bits and differ only in the top two: adding 2^62
    // to the second gives the first, and subtracting 2^63 gives the third. They read as the same
    // moment.
    for (const char* marked : {"5242508834427387904", "630822816000000000", "-8592549220854775808"}) {
        Prefs::SetString("k", marked);
        EXPECT_EQ(Prefs::GetDateTime("k"), moment) << marked;
    }
    // The second does not fit in 64 bits; the third does and is still refused.
    for (const char* broken : {"noon", "99999999999999999999", "4000000000000000000"}) {
        Prefs::SetString("k", broken);
        EXPECT_THROW(Prefs::GetDateTime("k"), engine::Error) << broken;
    }
}

TEST_F(TypedPreferences, ObjectsAreJsonAndNullIsEmpty) {
    Prefs::SetObjectValue("k", std::vector{1, 2});
    EXPECT_EQ(Prefs::GetObjectValue<std::vector<int>>("k"), (std::vector{1, 2}));
    Prefs::SetObjectValue("k", std::optional<std::vector<int>>());
    // An empty string is really stored, otherwise the default "missing" would come back.
    EXPECT_EQ(Prefs::GetString("k", "missing"), "");
    EXPECT_FALSE(Prefs::GetObjectValue<std::vector<int>>("k"));
}

}  // namespace
}  // namespace foundation
