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
    EXPECT_FALSE(Prefs::GetBool("k", true));
}

TEST_F(TypedPreferences, DoublesKeepEveryBit) {
    Prefs::SetDouble("k", 0.1);
    EXPECT_EQ(Prefs::GetString("k"), "0.10000000000000001");
    EXPECT_EQ(Prefs::GetDouble("k"), 0.1);
    Prefs::SetString("k", "much");
    EXPECT_EQ(Prefs::GetDouble("k", 7), 7);
}

TEST_F(TypedPreferences, MomentsAreStoredInTheirBinaryForm) {
    const engine::DateTime moment = sys_days(2000y / 1 / 1);
    EXPECT_EQ(Prefs::GetDateTime("k"), kMinDateTime);
    Prefs::SetDateTime("k", moment);
    EXPECT_EQ(Prefs::GetString("k"), "5242508834427387904");
    for (const char* marked : {"5242508834427387904", "630822816000000000", "-8592549220854775808"}) {
        Prefs::SetString("k", marked);
        EXPECT_EQ(Prefs::GetDateTime("k"), moment) << marked;
    }
    for (const char* broken : {"noon", "99999999999999999999", "4000000000000000000"}) {
        Prefs::SetString("k", broken);
        EXPECT_THROW(Prefs::GetDateTime("k"), engine::Error) << broken;
    }
}

TEST_F(TypedPreferences, ObjectsAreJsonAndNullIsEmpty) {
    Prefs::SetObjectValue("k", std::vector{1, 2});
    EXPECT_EQ(Prefs::GetObjectValue<std::vector<int>>("k"), (std::vector{1, 2}));
    Prefs::SetObjectValue("k", std::optional<std::vector<int>>());
    EXPECT_EQ(Prefs::GetString("k", "missing"), "");
    EXPECT_FALSE(Prefs::GetObjectValue<std::vector<int>>("k"));
}

}  // namespace
}  // namespace foundation
