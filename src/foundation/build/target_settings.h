/*
 * Holds one set of identity texts for Android and one for iOS in a single settings asset. The
 * descriptions make both sets known to the reflection layer by name, while the static getters go
 * through the shared instance and read the Android set.
 */
#pragma once

#include "foundation/singletons/settings_asset_singleton.h"

namespace foundation {

/// The application's identity on each platform, for build scripts. The getters give Android's.
class TargetSettings : public SettingsAssetSingleton<TargetSettings> {
public:
    // The same fields serve both platforms, so a field added here appears in both sets. It must be
    // added to `Describe` too, or the reflection layer does not know of it.
    struct Identity {
        static void Describe(engine::TypeBuilder<Identity>& type) {
            type.Field("applicationIdentifier", &Identity::applicationIdentifier);
            type.Field("applicationName", &Identity::applicationName);
            type.Field("applicationCompany", &Identity::applicationCompany);
            type.Field("engineProjectId", &Identity::engineProjectId);
            type.Field("versionName", &Identity::versionName);
        }

        std::string applicationIdentifier;
        std::string applicationName;
        std::string applicationCompany;
        std::string engineProjectId;
        std::string versionName;
    };

    static void Describe(engine::TypeBuilder<TargetSettings>& type) {
        type.Field("androidSettings", &TargetSettings::androidSettings);
        type.Field("iosSettings", &TargetSettings::iosSettings);
    }

    // This and the getters below return references into the shared instance, so a caller who needs
    // the text for longer than the instance lives must copy it.
    static const std::string& ApplicationIdentifier() { return Instance().androidSettings.applicationIdentifier; }
    static const std::string& ApplicationName() { return Instance().androidSettings.applicationName; }
    static const std::string& ApplicationCompany() { return Instance().androidSettings.applicationCompany; }
    static const std::string& EngineProjectId() { return Instance().androidSettings.engineProjectId; }
    static const std::string& VersionName() { return Instance().androidSettings.versionName; }

private:
    Identity androidSettings;
    // Reached through the description; the getters above do not look at it.
    Identity iosSettings;
};

}  // namespace foundation
