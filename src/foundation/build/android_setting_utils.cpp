/*
 * Looks up members in an object's type description, and writes gradle lines into template files.
 * The three lookups share one search that differs only in the kind of member. Gradle elements are
 * handled one by one: the type gives the tag and the file, and the text is then put in front of
 * that tag. The file is read afresh for each element, so each sees what the ones before it wrote.
 */
#include "foundation/build/android_setting_utils.h"

#include "engine/core/files.h"
#include "foundation/assets/path_utils.h"
#include "foundation/build/gradle_buld_settings.h"
#include "foundation/extensions/number_text.h"
#include "foundation/extensions/string_extension.h"

namespace foundation {
namespace {

using engine::Boxed;
using engine::Member;

// Name and kind must both match, so a property and a constant of the same name are not confused.
// The pointer leads into the type's own member list and must not outlive it.
const Member* FindMember(const Boxed& object, std::string_view name, Member::Kind kind) {
    if (object.IsNull()) {
        return nullptr;
    }
    const std::vector<Member>& members = object.GetType()->members;
    const auto found =
        std::ranges::find_if(members, [&](const Member& each) { return each.name == name && each.kind == kind; });
    return found != members.end() ? &*found : nullptr;
}

}  // namespace

AndroidSettingUtils::Texts AndroidSettingUtils::SplitString(std::string_view targetString) {
    return StringExtension::Split(targetString, AndroidGradleUtilities::GradleSeparator);
}

const Member* AndroidSettingUtils::GetMethod(const Boxed& object, std::string_view name) {
    return FindMember(object, name, Member::Kind::Operation);
}

const Member* AndroidSettingUtils::GetProperty(const Boxed& object, std::string_view name) {
    return FindMember(object, name, Member::Kind::Property);
}

const Member* AndroidSettingUtils::GetConstant(const Boxed& object, std::string_view name) {
    return FindMember(object, name, Member::Kind::Constant);
}

std::any AndroidSettingUtils::CallMethod(const Boxed& targetObject, std::string_view methodName,
                                         const std::vector<std::any>& parameters) {
    // Calls the method on the address of the boxed object. A null object ends in the error line
    // below as well, because the lookup finds nothing for it.
    if (const Member* method = GetMethod(targetObject, methodName)) {
        return method->invoke(targetObject.Address(), parameters);
    }
    CustomDebug::LogErrorFormat("Couldn't found method {}", methodName);
    return {};
}

void AndroidSettingUtils::AddGradleElements(const std::vector<AndroidGradleElement>& elements) {
    for (const AndroidGradleElement& element : elements) {
        // An element whose type has no tag is skipped; `GetTagByType` has logged it by then.
        if (const std::string tag = GradleBuldSettings::GetTagByType(element.type); !tag.empty()) {
            PutTextByTag(tag, Trim(element.additionalText), AndroidGradleUtilities::FilePathByTagType(element.type));
        }
    }
}

void AndroidSettingUtils::PutTextByTag(std::string_view tag, std::string_view text, std::string_view file) {
    const std::filesystem::path path = PathUtils::ApplicationDataFolder() / file;
    std::optional<std::string> contents = engine::ReadFile(path);
    if (!contents) {
        throw engine::IoError("Cannot read " + path.string());
    }
    // The text is sought as a plain substring of the whole file, so an empty text, which is found
    // at once, writes nothing. A file without the tag is left alone, with no error.
    if (const std::size_t at = contents->find(tag);
        at != std::string::npos && contents->find(text) == std::string::npos) {
        // The tag stays behind the new line, so later calls insert below earlier ones and keep
        // their order: adding "a" and then "b" gives "a", "b", tag.
        engine::ReplaceFile(path, contents->insert(at, fmt::format("{}\n", text)));
    }
}

std::vector<std::filesystem::path> AndroidSettingUtils::GetAllFilesInDirectory(const std::filesystem::path& directory,
                                                                               const std::string& mask) {
    return PathUtils::FindAll(directory, mask, PathUtils::PathPatternType::File);
}

}  // namespace foundation
