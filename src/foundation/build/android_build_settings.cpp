/*
 * Describes the Android build types to the reflection layer by name, and turns a module's settings
 * into text ready for the build. Manifest snippets keep their format and their filled-in text
 * apart, so the same format can be filled again with other values. Gradle lines gather in a list,
 * each with the type that decides where it goes.
 */
#include "foundation/build/android_build_settings.h"

#include <fmt/args.h>

#include "engine/core/errors.h"
#include "foundation/logging/custom_debug.h"

namespace foundation {

void DescribeEnum(engine::TypeBuilder<AndroidManifestParent>& type) {
    using enum AndroidManifestParent;
    type.Values({{"Manifest", Manifest}, {"Application", Application}, {"MainActivity", MainActivity}});
}

void DescribeEnum(engine::TypeBuilder<AndroidGradleTagType>& type) {
    using enum AndroidGradleTagType;
    type.Values({
        {"Dependencies", Dependencies},
        {"Repositories", Repositories},
        {"PluginsAbove", PluginsAbove},
        {"PluginsBelow", PluginsBelow},
        {"BuildScriptDependencies", BuildScriptDependencies},
        {"BuildScriptRepositories", BuildScriptRepositories},
    });
}

void AndroidManifestElement::Describe(engine::TypeBuilder<AndroidManifestElement>& type) {
    type.Field("parent", &AndroidManifestElement::parent);
    type.Field("contentFormat", &AndroidManifestElement::contentFormat);
    type.Field("content", &AndroidManifestElement::content);
}

std::string AndroidManifestElement::ConvertToUnicode(std::string_view digits) {
    std::string escaped;
    for (const unsigned char digit : digits) {
        escaped += fmt::format(UNICODE_FORMAT, unsigned{digit});
    }
    return escaped;
}

void AndroidManifestElement::SetValues(const std::vector<std::string>& values) {
    // Leaves `content` as it was, so `Content()` goes on giving the earlier text, or the bare
    // format if there was none.
    if (values.empty()) {
        CustomDebug::Log("Values is null");
        return;
    }
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const std::string& value : values) {
        // One other character is enough to keep a value as it is: "123" is escaped, "12a" and "-5"
        // are not.
        const bool isAllDigits = value.find_first_not_of("0123456789") == std::string::npos;
        arguments.push_back(isAllDigits ? ConvertToUnicode(value) : value);
    }
    // `content` is assigned only once formatting has succeeded, so an error leaves the earlier
    // text in place. Values beyond those the format names are ignored.
    try {
        content = fmt::vformat(contentFormat, arguments);
    } catch (const fmt::format_error& error) {
        throw engine::FormatError(error.what());
    }
}

void AndroidGradleElement::Describe(engine::TypeBuilder<AndroidGradleElement>& type) {
    type.Field("type", &AndroidGradleElement::type);
    type.Field("additionalText", &AndroidGradleElement::additionalText);
}

void AndroidBuildSettings::Describe(engine::TypeBuilder<AndroidBuildSettings>& type) {
    type.Field("androidManifestElements", &AndroidBuildSettings::androidManifestElements);
    type.Field("isUseStartGradleElements", &AndroidBuildSettings::isUseStartGradleElements);
    type.Field("androidGradleElements", &AndroidBuildSettings::androidGradleElements);
}

void AndroidBuildSettings::SetKeysToManifest(const std::vector<std::string>& keys) {
    for (AndroidManifestElement& element : androidManifestElements) {
        // Each element gets the same list, and its format picks by index. An error stops the loop
        // with the elements before it already filled.
        element.SetValues(keys);
    }
}

void AndroidBuildSettings::AddGradleElements(AndroidGradleTagType tagType, const std::vector<std::string>& elements) {
    for (const std::string& line : elements) {
        // Appends without looking for duplicates, so calling it twice with the same lines stores
        // them twice until `Reset()`.
        androidGradleElements.push_back({tagType, line});
    }
}

}  // namespace foundation
