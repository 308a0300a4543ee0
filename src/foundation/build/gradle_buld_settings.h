#pragma once

#include <map>

#include "foundation/build/android_build_settings.h"
#include "foundation/singletons/settings_asset_singleton.h"

namespace foundation {

/// The marker in a gradle template at which lines of one type go.
struct AndroidGradleTagString {
    AndroidGradleTagType type;
    std::string tag;
};

namespace AndroidGradleUtilities {

inline constexpr char GradleSeparator = '\t';
inline constexpr const char* MainTemplateFilePath = "Plugins/Android/mainTemplate.gradle";
inline constexpr const char* BaseProjectTemplateFilePath = "Plugins/Android/baseProjectTemplate.gradle";

const std::map<AndroidGradleTagType, std::string>& GradleTemplateFilePathByTag();

/// The main template, whatever the type.
inline std::string FilePathByTagType(AndroidGradleTagType /*tagType*/) {
    return MainTemplateFilePath;
}

}  // namespace AndroidGradleUtilities

/// What the Android build needs whatever the modules.
class GradleBuldSettings : public SettingsAssetSingleton<GradleBuldSettings> {
public:
    static constexpr std::string_view DEPENDENCIES_GRADLE_ELEMENTS =
        "implementation 'androidx.appcompat:appcompat:1.1.0'\t"
        "implementation 'androidx.core:core:1.1.0'\t"
        "//implementation 'com.google.firebase:firebase-core'\t"
        "implementation 'com.google.code.gson:gson:2.8.2'\t"
        "implementation 'org.jsoup:jsoup:1.8.3'";

    static void Describe(engine::TypeBuilder<GradleBuldSettings>& type);

    static AndroidBuildSettings& AndroidSettings() { return Instance().androidSettings; }
    static const std::vector<std::string>& Files() { return Instance().files; }
    static std::vector<std::string> DependenciesGradleElements();
    static std::vector<AndroidGradleTagString> TagsInfos();
    /// Empty, with an error line, for an unknown type.
    static std::string GetTagByType(AndroidGradleTagType type);

private:
    std::vector<std::string> files;
    AndroidBuildSettings androidSettings;
    std::map<std::string, std::string> versionGradleTags;
};

}  // namespace foundation
