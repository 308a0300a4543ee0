#pragma once

#include <any>
#include <filesystem>
#include <optional>

#include "engine/reflect/boxed.h"
#include "foundation/build/android_build_settings.h"
#include "foundation/singletons/singleton_behaviour.h"

namespace foundation {

/// What a build step needs to gather the modules' settings and write them into the gradle templates.
class AndroidSettingUtils final : public SingletonBehaviour<AndroidSettingUtils> {
public:
    using Texts = std::vector<std::string>;

    /// At tabs.
    static Texts SplitString(std::string_view targetString);
    static bool IsArraysEquals(const std::optional<Texts>& firstArray, const std::optional<Texts>& secondArray) {
        return firstArray == secondArray;
    }

    // The members that the object's type describes; null when there is none of that name.
    static const engine::Member* GetMethod(const engine::Boxed& object, std::string_view name);
    static const engine::Member* GetProperty(const engine::Boxed& object, std::string_view name);
    static const engine::Member* GetConstant(const engine::Boxed& object, std::string_view name);
    static bool HasMethod(const engine::Boxed& object, std::string_view name) {
        return GetMethod(object, name) != nullptr;
    }
    static bool HasProperty(const engine::Boxed& object, std::string_view name) {
        return GetProperty(object, name) != nullptr;
    }
    static bool HasConstant(const engine::Boxed& object, std::string_view name) {
        return GetConstant(object, name) != nullptr;
    }
    /// Gives nothing, with an error line, when there is no such method.
    static std::any CallMethod(const engine::Boxed& targetObject, std::string_view methodName,
                               const std::vector<std::any>& parameters = {});

    static void AddGradleElements(const std::vector<AndroidGradleElement>& elements);
    /// Puts `text` on a line above the first `tag`, unless the file has it already. `file` lies below the application's
    /// data folder, and is replaced whole or not at all; failure is an `IoError`.
    static void PutTextByTag(std::string_view tag, std::string_view text, std::string_view file);
    static std::vector<std::filesystem::path> GetAllFilesInDirectory(const std::filesystem::path& directory,
                                                                     const std::string& mask);
};

}  // namespace foundation
