/*
 * Keeps the attribution plug-in's app id, key and Android build settings in one settings asset,
 * which the static getters read through `Instance()`.
 */
#pragma once

#include <string>

#include "foundation/build/android_build_settings.h"
#include "foundation/singletons/settings_asset_singleton.h"

namespace sdk {

class QKAppsflyerSettings final : public foundation::SettingsAssetSingleton<QKAppsflyerSettings> {
public:
    // As a member, this can reach the private fields. The strings are the names by which
    // reflection knows them, so a renamed field needs its string looked at too.
    static void Describe(engine::TypeBuilder<QKAppsflyerSettings>& type) {
        type.Field("appID", &QKAppsflyerSettings::appID);
        type.Field("devKey", &QKAppsflyerSettings::devKey);
        type.Field("androidSettings", &QKAppsflyerSettings::androidSettings);
    }

    static const std::string& AppID() { return Instance().appID; }
    static const std::string& DevKey() { return Instance().devKey; }

    /// The Android build's two dependency lines, with a tab between them.
    static std::string DependenciesGradleElements() {
        // The tab ends the first literal, and the compiler joins the two into one string.
        return "implementation 'com.appsflyer:af-android-sdk:5.2.0'\t"
               "implementation 'com.android.installreferrer:installreferrer:1.0'";
    }

    foundation::AndroidBuildSettings androidSettings;

private:
    std::string appID;
    std::string devKey;
};

}  // namespace sdk
