#pragma once

#include <string>
#include <vector>

#include "engine/reflect/type_builder.h"

namespace foundation {

enum class AndroidManifestParent { Manifest, Application, MainActivity };
void DescribeEnum(engine::TypeBuilder<AndroidManifestParent>& type);

enum class AndroidGradleTagType {
    Dependencies,
    Repositories,
    PluginsAbove,
    PluginsBelow,
    BuildScriptDependencies,
    BuildScriptRepositories,
};
void DescribeEnum(engine::TypeBuilder<AndroidGradleTagType>& type);

/// A snippet for the application's manifest.
struct AndroidManifestElement {
    static constexpr std::string_view UNICODE_FORMAT = "\\u{0:04X}";

    static void Describe(engine::TypeBuilder<AndroidManifestElement>& type);
    /// Keeps the manifest's reader from taking a text of digits for a number.
    static std::string ConvertToUnicode(std::string_view digits);

    /// Fills in the placeholders. A `FormatError` when the format names a value that is not there.
    void SetValues(const std::vector<std::string>& values);
    const std::string& Content() const { return content.empty() ? contentFormat : content; }

    AndroidManifestParent parent = AndroidManifestParent::Manifest;
    /// With the placeholders "{0}", "{1}" and so on.
    std::string contentFormat;
    std::string content;
};

/// A line for a gradle template.
struct AndroidGradleElement {
    static void Describe(engine::TypeBuilder<AndroidGradleElement>& type);

    AndroidGradleTagType type = AndroidGradleTagType::Dependencies;
    std::string additionalText;
};

/// What a module needs of the Android build. Its settings asset carries one; the running game never reads it.
class AndroidBuildSettings {
public:
    static void Describe(engine::TypeBuilder<AndroidBuildSettings>& type);

    const std::vector<AndroidManifestElement>& AndroidManifestElements() const { return androidManifestElements; }
    void SetAndroidManifestElements(std::vector<AndroidManifestElement> elements) {
        androidManifestElements = std::move(elements);
    }
    const std::vector<AndroidGradleElement>& AndroidGradleElements() const { return androidGradleElements; }
    bool IsUseStartGradleElements() const { return isUseStartGradleElements; }
    void SetIsUseStartGradleElements(bool isUsed) { isUseStartGradleElements = isUsed; }

    void SetKeysToManifest(const std::vector<std::string>& keys);
    void AddGradleElements(AndroidGradleTagType tagType, const std::vector<std::string>& elements);
    /// Drops the gradle lines.
    void Reset() { androidGradleElements.clear(); }

private:
    std::vector<AndroidManifestElement> androidManifestElements;
    bool isUseStartGradleElements = true;
    std::vector<AndroidGradleElement> androidGradleElements;
};

}  // namespace foundation
