/*
 * Looks up what a placement offers at a level. Both getters end in `StateAt`, which takes the
 * first levels from one list and then repeats a second one. The schedules are static state shared
 * by all callers, so `SetRemoteRewardsSettings` has to come before the lookups.
 */
#include "sdk/web/abtest/ads_placements_controller.h"

#include "foundation/logging/custom_debug.h"

namespace sdk {
namespace {

using foundation::CustomDebug;
using ShowAdsState = AdsPlacementsController::ShowAdsState;

ShowAdsState StateAt(const AdsPlacementsController::RewardSettings& schedule, std::size_t index) {
    const std::vector<int>& main = schedule.rewardedMain;
    const std::vector<int>& loop = schedule.rewardedLoop;
    if (index < main.size()) {
        // The number is cast as it stands, so schedules have to keep to the values of the enum, 0
        // to 2.
        return static_cast<ShowAdsState>(main[index]);
    }
    // With the default lists level 7 is index 6, and (6 - 4) % 2 = 0 picks 1, `Rewarded`. The test
    // for an empty loop also keeps the modulo from dividing by zero.
    return loop.empty() ? ShowAdsState::None : static_cast<ShowAdsState>(loop[(index - main.size()) % loop.size()]);
}

}  // namespace

void AdsPlacementsController::RewardSettings::Describe(engine::TypeBuilder<RewardSettings>& type) {
    type.Field("rewardedMain", &RewardSettings::rewardedMain);
    type.Field("rewardedLoop", &RewardSettings::rewardedLoop);
    type.Field("rewardValue", &RewardSettings::rewardValue);
}

AdsPlacementsController::RewardSettings AdsPlacementsController::DefaultRewardSettings() {
    return {.rewardedMain = {0, 2, 0, 1}, .rewardedLoop = {1, 0}, .rewardValue = 50.0f};
}

AdsPlacementsController::Schedules& AdsPlacementsController::RemoteRewardsSettings() {
    if (!remoteRewardsSettings) {
        CustomDebug::LogError("You should initialize RemoteRewardsSettings!");
        // An empty map gives the reference something to refer to. It also means that the error is
        // logged once and not at each call.
        remoteRewardsSettings.emplace();
    }
    return *remoteRewardsSettings;
}

bool AdsPlacementsController::IsValidPlacement(const std::string& placement) {
    const bool isValid = RemoteRewardsSettings().contains(placement);
    if (!isValid) {
        CustomDebug::LogErrorFormat("Placement {} is not valid", placement);
    }
    return isValid;
}

AdsPlacementsController::PlacementSettingsResult AdsPlacementsController::GetPlacementSettings(
    const std::string& placement, int level) {
    return IsValidPlacement(placement) ? GetPlacementSettingsResult(placement, level) : PlacementSettingsResult();
}

AdsPlacementsController::PlacementSettingsResult AdsPlacementsController::GetPlacementSettingsResult(
    const std::string& placement, int level) {
    if (!RemoteRewardsSettings().contains(placement)) {
        CustomDebug::LogErrorFormat("No RewardSettings for {}", placement);
        return {};
    }
    // Keeps `level - 1` from going below zero, where the unsigned index would wrap to a huge
    // number.
    if (level <= 0) {
        CustomDebug::LogErrorFormat("Not valid level for {}", placement);
        return {};
    }
    const RewardSettings& schedule = RemoteRewardsSettings().at(placement);
    // The reward is filled in whatever the state: the default schedule gives `None` together with
    // 50 at level 1.
    return {.showAdsState = StateAt(schedule, level - 1), .reward = schedule.rewardValue};
}

}  // namespace sdk
