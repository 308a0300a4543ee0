#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/type_builder.h"

namespace sdk {

/// Says what a rewarded placement offers at a level, from the schedules that its owner installs.
class AdsPlacementsController {
public:
    enum class ShowAdsState { None, Rewarded, FreeReward };

    struct RewardSettings {
        static void Describe(engine::TypeBuilder<RewardSettings>& type);

        /// The `ShowAdsState` of the levels 1, 2, 3 and so on.
        std::vector<int> rewardedMain;
        /// Repeated over the levels after those.
        std::vector<int> rewardedLoop;
        float rewardValue = 0.0f;
    };

    struct PlacementSettingsResult {
        ShowAdsState showAdsState = ShowAdsState::Rewarded;
        float reward = 0.0f;
    };

    /// By placement.
    using Schedules = std::map<std::string, RewardSettings>;

    AdsPlacementsController() = delete;

    static RewardSettings DefaultRewardSettings();
    static Schedules& RemoteRewardsSettings();
    static void SetRemoteRewardsSettings(Schedules schedules) { remoteRewardsSettings = std::move(schedules); }

    static bool IsValidPlacement(const std::string& placement);
    /// Levels count from 1. An unknown placement or a level below that gives a video without a reward.
    static PlacementSettingsResult GetPlacementSettings(const std::string& placement, int level);
    static PlacementSettingsResult GetPlacementSettingsResult(const std::string& placement, int level);

private:
    static inline std::optional<Schedules> remoteRewardsSettings;
};

/// For an A/B record that works its schedules out of its other fields.
class IAbTestRewardSettingsData {
public:
    virtual ~IAbTestRewardSettingsData() = default;

    virtual AdsPlacementsController::Schedules RewardsSettings() const = 0;
};

}  // namespace sdk
