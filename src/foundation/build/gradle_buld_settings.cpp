/*
 * Ties each type of gradle line to its marker and its template, and supplies the default
 * dependency lines. `AndroidSettingUtils` asks here for the marker before it edits a template, and
 * splits the packed dependency text in return.
 */
#include "foundation/build/gradle_buld_settings.h"

#include "foundation/build/android_setting_utils.h"

namespace foundation {

using enum AndroidGradleTagType;

// The map is built at the first call and lives until the program ends, so the reference may be
// kept.
const std::map<AndroidGradleTagType, std::string>& AndroidGradleUtilities::GradleTemplateFilePathByTag() {
    static const std::map<AndroidGradleTagType, std::string> paths{
        {Dependencies, MainTemplateFilePath},
        {Repositories, BaseProjectTemplateFilePath},
        {PluginsAbove, MainTemplateFilePath},
        {PluginsBelow, MainTemplateFilePath},
        {BuildScriptDependencies, BaseProjectTemplateFilePath},
        {BuildScriptRepositories, BaseProjectTemplateFilePath},
    };
    return paths;
}

void GradleBuldSettings::Describe(engine::TypeBuilder<GradleBuldSettings>& type) {
    type.Field("files", &GradleBuldSettings::files);
    type.Field("androidSettings", &GradleBuldSettings::androidSettings);
    type.Field("versionGradleTags", &GradleBuldSettings::versionGradleTags);
}

std::vector<std::string> GradleBuldSettings::DependenciesGradleElements() {
    // Four tabs part the constant into five lines. The one that starts with "//" is passed on like
    // the rest and is a comment to gradle.
    return AndroidSettingUtils::SplitString(DEPENDENCIES_GRADLE_ELEMENTS);
}

// A new enumerator needs an entry here, or `GetTagByType` logs an error and gives an empty tag,
// which makes `AddGradleElements` skip its lines.
std::vector<AndroidGradleTagString> GradleBuldSettings::TagsInfos() {
    return {
        {Dependencies, "**CUSTOMDEPENDENCIES**"},
        {Repositories, "**CUSTOMREPOSITORIES**"},
        {PluginsAbove, "**CUSTOMPLUGINSABOVE**"},
        {PluginsBelow, "**CUSTOMPLUGINSBELOW**"},
        {BuildScriptDependencies, "**CUSTOMBUILDSCRIPTDEPENDENCIES**"},
        {BuildScriptRepositories, "**CUSTOMBUILDSCRIPTREPOSITORIES**"},
    };
}

// Searches in list order and gives the first match. Each call builds the list anew, hence the tag
// is returned by value.
std::string GradleBuldSettings::GetTagByType(AndroidGradleTagType type) {
    for (const AndroidGradleTagString& info : TagsInfos()) {
        if (info.type == type) {
            return info.tag;
        }
    }
    CustomDebug::LogErrorFormat("Tag {} not found", engine::NameOf(type));
    return {};
}

}  // namespace foundation
