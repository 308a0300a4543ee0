#pragma once

#include "foundation/build/android_build_settings.h"
#include "foundation/singletons/settings_asset_singleton.h"

namespace sdk {

/// The settings asset of the Play Games module.
class QKGPGSSettings : public foundation::SettingsAssetSingleton<QKGPGSSettings> {
public:
    static void Describe(engine::TypeBuilder<QKGPGSSettings>& type) {
        type.Field("appId", &QKGPGSSettings::appId);
        type.Field("webClientId", &QKGPGSSettings::webClientId);
        type.Field("androidSettings", &QKGPGSSettings::androidSettings);
    }

    static const std::string& AppId() { return Instance().appId; }
    /// Needed only to sign the player in on a server of one's own.
    static const std::string& WebClientId() { return Instance().webClientId; }

    // For the Android build.
    foundation::AndroidBuildSettings& AndroidSettings() { return androidSettings; }
    static std::vector<std::string> DependenciesGradleElements() {
        return {
            "implementation 'com.google.android.gms:play-services-auth:16.0.1'",
            "implementation 'com.google.android.gms:play-services-games:17.0.0'",
            "implementation 'androidx.fragment:fragment:1.1.0'",
        };
    }

private:
    std::string appId;
    std::string webClientId;
    foundation::AndroidBuildSettings androidSettings;
};

}  // namespace sdk
