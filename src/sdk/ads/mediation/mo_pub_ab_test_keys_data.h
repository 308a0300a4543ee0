#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sdk {

/// Unit ids and network keys from an A/B test. An empty text leaves the settings' own value in force.
struct MoPubAbTestKeysData {
    std::string moPubRewardedVideoModuleId;
    std::string moPubInterstitialModuleId;
    std::string moPubBannerModuleId;

    std::string adColonyMoPubAdapterAppId;
    std::optional<std::vector<std::string>> adColonyMoPubAdapterAllZoneIds;
    std::string adMobMoPubAdapterApplicationId;
    bool adMobMoPubAdapterNpa = false;
    std::string applovinMoPubAdapterSdkKey;
    std::string chartboostMoPubAdapterAppId;
    std::string chartboostMoPubAdapterAppSignature;
    std::string ironSourceMoPubAdapterApplicationKey;
    std::string mintegralMoPubAdapterAppId;
    std::string mintegralMoPubAdapterAppKey;
    std::string engineAdsMoPubAdapterGameId;
    std::string vungleMoPubAdapterAppId;
    std::string tikTokMoPubAdapterAppKey;
};

}  // namespace sdk
