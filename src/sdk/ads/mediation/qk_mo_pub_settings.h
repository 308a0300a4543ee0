#pragma once

#include "foundation/build/android_build_settings.h"
#include "foundation/singletons/settings_asset_singleton.h"
#include "sdk/ads/mediation/mo_pub_banner_settings.h"
#include "sdk/ads/mediation/network_adapters.h"

namespace sdk {

/// The mediation plug-in's settings: the ad modules with their unit ids, the banner, and the networks.
class QKMoPubSettings final : public foundation::SettingsAssetSingleton<QKMoPubSettings> {
public:
    struct ModuleInfo {
        static void Describe(engine::TypeBuilder<ModuleInfo>& type);

        MoPubModule module = MoPubModule::RewardedVideo;
        std::string moduleId;
    };

    // For the Android build, with tabs between the lines. A port pins the adapters' versions, and puts real addresses
    // in place of the reserved ones.
    static constexpr std::string_view DEPENDENCIES_GRADLE_ELEMENTS =
        "implementation 'com.mopub:mopub-sdk-base:5.11.1'\t"
        "implementation 'com.mopub:mopub-sdk-banner:5.11.1'\t"
        "implementation 'com.mopub:mopub-sdk-interstitial:5.11.1'\t"
        "implementation 'com.mopub:mopub-sdk-rewardedvideo:5.11.1'\t"
        "implementation 'com.mopub.mediation:adcolony:+'\t"
        "implementation 'com.mopub.mediation:admob:+'\t"
        "implementation 'com.mopub.mediation:applovin:+'\t"
        "implementation 'com.mopub.mediation:chartboost:+'\t"
        "implementation 'com.mopub.mediation:facebook:+'\t"
        "implementation 'com.mopub.mediation:ironsource:+'\t"
        "implementation 'com.mopub.mediation:mintegral:+'\t"
        "implementation 'com.mopub.mediation:engineads:+'\t"
        "implementation 'com.mopub.mediation:vungle:+'\t"
        "implementation 'com.mopub.mediation:tiktok:+'";
    static constexpr std::string_view REPOSITORIES_GRADLE_ELEMENTS =
        "maven { url 'https://mediation.packages.example' }\t"
        "maven { url 'https://adcolony.packages.example' }\t"
        "maven { url 'https://chartboost.packages.example' }\t"
        "maven { url 'https://ironsource.packages.example' }\t"
        "maven { url 'https://mintegral.packages.example' }\t"
        "maven { url 'https://tiktok.packages.example' }";

    /// With the name of its field.
    using AdapterList = std::vector<std::pair<std::string, MoPubAdapter*>>;

    static void Describe(engine::TypeBuilder<QKMoPubSettings>& type);

    static const std::vector<ModuleInfo>& ModuleInfos();
    static std::vector<MoPubModule> Modules();
    static MoPubModule AllSelectedModules();
    static std::vector<std::string> ModuleIds();

    // All in the order of their fields.
    static AdapterList Adapters() { return FieldsOfType(engine::TypeOf<MoPubAdapter>()); }
    static AdapterList CustomAdapters() { return FieldsOfType(engine::TypeOf<CustomMoPubAdapter>()); }
    static AdapterList SelectedAdapters() { return Selected(Adapters()); }
    static AdapterList SelectedCustomAdapters() { return Selected(CustomAdapters()); }
    static std::vector<std::string> CustomAdaptersName();

    static const MoPubBannerSettings& BannerSettings() { return Instance().bannerSettings; }
    /// Never in a release build.
    static bool IsTestModeActive();
    /// The privacy flow asks for consent itself.
    static bool IsNeedShowUserConsentDialog() { return false; }
    static foundation::AndroidBuildSettings& AndroidSettings() { return Instance().androidSettings; }

    /// Overrides the unit ids, and the keys of the selected networks.
    static void SetAbTestKeysData(const std::shared_ptr<const MoPubAbTestKeysData>& keys);

private:
    static AdapterList FieldsOfType(const engine::Type& base);
    static AdapterList Selected(AdapterList adapters);

    static inline std::optional<std::vector<ModuleInfo>> remoteModuleInfos;

    std::vector<ModuleInfo> moduleInfos;
    MoPubBannerSettings bannerSettings;
    bool isTestModeActive = false;
    foundation::AndroidBuildSettings androidSettings;
    /// The sum of the enabled networks' `MoPubAdapterType`.
    int moPubAdapterTypes = static_cast<int>(MoPubAdapterType::All);
    AdColonyMoPubAdapter adColonyMoPubAdapter;
    AdMobMoPubAdapter adMobMoPubAdapter;
    ApplovinMoPubAdapter applovinMoPubAdapter;
    ChartboostMoPubAdapter chartboostMoPubAdapter;
    FacebookMoPubAdapter facebookMoPubAdapter;
    IronSourceMoPubAdapter ironSourceMoPubAdapter;
    MintegralMoPubAdapter mintegralMoPubAdapter;
    EngineAdsMoPubAdapter engineAdsMoPubAdapter;
    VungleMoPubAdapter vungleMoPubAdapter;
    TikTokMoPubAdapter tikTokMoPubAdapter;
};

}  // namespace sdk
