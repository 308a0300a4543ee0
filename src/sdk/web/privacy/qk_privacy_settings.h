#pragma once

#include <string>
#include <vector>

#include "foundation/build/android_build_settings.h"
#include "foundation/singletons/settings_asset_singleton.h"

namespace sdk {

/// The privacy module's settings asset. A development build has a server and a secret key of its own.
class QKPrivacySettings : public foundation::SettingsAssetSingleton<QKPrivacySettings> {
public:
    static constexpr const char* DEPENDENCIES_GRADLE_ELEMENTS =
        "implementation 'com.google.android.ads.consent:consent-library:1.0.4'";
    static constexpr const char* REPOSITORIES_GRADLE_ELEMENTS = "google()";

    static void Describe(engine::TypeBuilder<QKPrivacySettings>& type);

    static bool IsDebugBuild();
    static const std::string& AppId() { return Instance().appID; }
    static const std::string& SecretKey();
    static const std::string& ServerUri();
    static const std::string& TermsOfUseUri() { return Instance().termsOfUseUri; }
    /// The pause before a failed post is sent again.
    static float SecondsForSendDataOnServer() { return Instance().secondsForSendDataOnServer; }
    static const std::string& PublisherId() { return Instance().publisherID; }
    static float MaxSecondsBeforeEeaLocationResponse() { return Instance().maxSecondsBeforeEeaLocationResponse; }
    static float AdditionalDelayBeforeFirstGDPRPopup() { return Instance().additionalDelayBeforeFirstGDPRPopup; }

    /// The classes that are told of the player's consent, each as "Class, Module".
    const std::vector<std::string>& ConsentApiClassesNamesIncludingAssemblies() const {
        return consentApiClassesNamesIncludingAssemblies;
    }

    // For the Android build.
    const std::optional<foundation::AndroidBuildSettings>& AndroidSettings() const { return androidSettings; }
    void SetAndroidSettings(foundation::AndroidBuildSettings settings) { androidSettings = std::move(settings); }
    static std::vector<std::string> DependenciesGradleElements();
    static std::vector<std::string> RepositoriesGradleElements();

    /// The modules that can take consent, to choose the list above from.
    std::vector<std::string> ConsentApiClassesNames{
        "QKAppsflyerManager", "QKFirebaseManager", "QKTenjinManager",   "QKTapjoyManager",     "QKFacebookManager",
        "QKAdmobManager",     "QKTapdaqManager",   "QKAppLovinManager", "QKIronSourceManager", "QKAppodealManager",
        "AppLovinManager",    "QKAppseeManager",   "QKMaxManager",      "QKMintegralManager",  "QKMoPubManager",
    };

private:
    std::string appID;
    std::string developmentSecretKey;
    std::string productionSecretKey;
    std::string termsOfUseUri = "https://www.publisher.example/terms_and_policy";
    float secondsForSendDataOnServer = 10.0f;
    std::string publisherID = "pub-0000000000000000";
    float maxSecondsBeforeEeaLocationResponse = 2.0f;
    float additionalDelayBeforeFirstGDPRPopup = -1.0f;
    std::optional<foundation::AndroidBuildSettings> androidSettings;
    std::vector<std::string> consentApiClassesNamesIncludingAssemblies;
};

}  // namespace sdk
