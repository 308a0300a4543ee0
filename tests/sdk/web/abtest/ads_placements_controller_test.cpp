/*
 * Checks how a placement name and a one-based level pick an ad state and a reward. The tests put
 * schedules into the controller's static settings, either the built-in default or records parsed
 * from JSON, and then ask GetPlacementSettings about them. The settings must be in place before
 * the query, since the second test shows what a query without them gives.
 */
#include "sdk/web/abtest/ads_placements_controller.h"

#include "sdk/web/abtest/json_serializer.h"
#include "support/engine_test.h"

namespace sdk {
namespace {

using Controller = AdsPlacementsController;
using enum Controller::ShowAdsState;

class AdsPlacements : public test::EngineTest {
protected:
    AdsPlacements() : EngineTest(test::DevelopmentBuild) {}

    static Controller::RewardSettings Read(std::string_view json) {
        return JsonSerializer().ToRecord<Controller::RewardSettings>(JsonObject::Parse(json));
    }
};

TEST_F(AdsPlacements, MainScheduleRunsOutIntoTheLoopAndAMissingListIsEmpty) {
    Controller::SetRemoteRewardsSettings({
        {"default", Controller::DefaultRewardSettings()},
        {"no loop", Read(R"({"rewardedMain": [2], "rewardedLoop": null, "rewardValue": 50})")},
        {"no main", Read(R"({"rewardedLoop": [2, 1], "rewardValue": 50})")},
    });
    // In "no loop" the main list [2] serves level 1 and the null loop gives None from then on. In
    // "no main" the loop [2, 1] starts at level 1 and wraps, so level 3 is FreeReward again.
    const std::map<std::string, std::vector<Controller::ShowAdsState>> expected{
        {"default", {None, FreeReward, None, Rewarded, Rewarded, None, Rewarded}},
        {"no loop", {FreeReward, None, None}},
        {"no main", {FreeReward, Rewarded, FreeReward}},
    };
    for (const auto& [placement, states] : expected) {
        for (int level = 1; level <= std::ssize(states); ++level) {
            const auto [state, reward] = Controller::GetPlacementSettings(placement, level);
            EXPECT_EQ(state, states[level - 1]) << placement << " at level " << level;
            EXPECT_EQ(reward, 50.0f);
        }
    }
}

TEST_F(AdsPlacements, UnknownPlacementOrLevelIsLoggedAndPaysNothing) {
    EXPECT_EQ(Controller::GetPlacementSettings("tips", 1).showAdsState, Rewarded);
    Controller::RemoteRewardsSettings()["tips"] = Controller::DefaultRewardSettings();
    // Levels start at 1, so 0 is refused even though the placement is now known.
    EXPECT_EQ(Controller::GetPlacementSettings("tips", 0).reward, 0.0f);
    EXPECT_THAT(TakeLog(engine::LogLevel::Error),
                testing::ElementsAre("You should initialize RemoteRewardsSettings!", "Placement tips is not valid",
                                     "Not valid level for tips"));
}

}  // namespace
}  // namespace sdk
