/*
 * Builds, trims and searches paths as text, mostly for files below the streaming-assets folder.
 * The GetStreamingAssets functions start from GetDataRoot, which looks through the engine's asset
 * folders on each call. FindPathByPattern normalizes its pattern, lets FindAll match the last
 * component with wildcards, and then filters the hits by their parent directories.
 */
#include "foundation/assets/path_utils.h"

#include <fnmatch.h>

#include "engine/assets/assets.h"
#include "foundation/extensions/string_extension.h"
#include "foundation/logging/custom_debug.h"

namespace foundation::PathUtils {
namespace {

namespace fs = std::filesystem;

std::string WithPrefix(std::string_view prefix, std::string_view text) {
    return fmt::format(FORMAT_PATH_ADDITION, text.find(prefix) == text.npos ? prefix : "", text);
}

/// The last character does not count.
std::string BeforeLast(std::string_view text, char mark) {
    // Starting at the second-to-last character skips a trailing mark: "a/b/" gives "a", not "a/b".
    // The size check keeps the subtraction from wrapping on shorter text.
    const std::size_t at = text.size() >= 2 ? text.rfind(mark, text.size() - 2) : text.npos;
    return at == text.npos ? "" : std::string(text.substr(0, at));
}

}  // namespace

fs::path ApplicationDataFolder() {
    return engine::Assets::Folders().at(0);
}

std::string GetDataRoot() {
    constexpr std::string_view kName = "StreamingAssets";
    for (const fs::path& folder : engine::Assets::Folders()) {
        // The first asset folder that has the subfolder wins. With an error code, a folder that
        // cannot be examined counts as a miss instead of throwing.
        if (std::error_code error; fs::is_directory(folder / kName, error)) {
            return folder / kName;
        }
    }
    // This path may not exist; callers find that out when they read from it.
    return ApplicationDataFolder() / kName;
}

std::string GetStreamingAssetsFile(std::string_view fileName, std::string_view extension) {
    const std::string path = AppendPathComponent(GetDataRoot(), fileName);
    return extension.empty() ? path : AppendPathExtension(path, extension);
}

std::string GetStreamingAssetsCsv(std::string_view fileName) {
    return GetStreamingAssetsFile(fileName, CSV_EXTENSION);
}

std::string GetStreamingAssetsPng(std::string_view fileName) {
    return GetStreamingAssetsFile(fileName, PNG_EXTENSION);
}

std::string GetStreamingAssetsCaf(std::string_view fileName) {
    return GetStreamingAssetsFile(fileName, CAF_EXTENSION);
}

std::string AppendPathComponent(std::string_view str, std::string_view pathComponent) {
    // Joining an empty component would add a trailing slash, turning "a" into "a/".
    return pathComponent.empty() ? fs::path(str) : fs::path(str) / pathComponent;
}

std::string AppendPathExtension(std::string_view str, std::string_view pathExtension) {
    return fmt::format(FORMAT_PATH_EXTENSION, str, pathExtension);
}

std::string AppendWwwFilePrefix(std::string_view str) {
    return WithPrefix(WWW_FILE_PREFIX, str);
}

std::string AppendWwwJarPrefix(std::string_view str) {
    return WithPrefix(WWW_JAR_PREFIX, str);
}

std::string RemoveLastPathComponent(std::string_view str) {
    return BeforeLast(str, '/');
}

std::string RemovePathExtension(std::string_view str) {
    return BeforeLast(str, CHAR_DOT);
}

std::string ShellString(std::string_view str) {
    return fmt::format(FORMAT_PATH_BASHSHELL, str);
}

std::string ValidatePathSeparators(std::string_view s) {
    std::vector<std::string> parts = StringExtension::Split(StringExtension::ReplaceAll(s, "\\", "/"), '/');
    // Empty parts come from leading, trailing and doubled slashes, so "/a//b/" becomes "a/b" and
    // an absolute path loses its root.
    std::erase(parts, "");
    return fmt::to_string(fmt::join(parts, "/"));
}

std::string FindPathByPattern(std::string_view pathPattern, PathPatternType pathPatternType) {
    const fs::path pattern = ValidatePathSeparators(pathPattern);
    if (pattern.empty()) {
        return {};
    }
    const bool wantsFile = pathPatternType == PathPatternType::File;
    if (!wantsFile && pathPatternType != PathPatternType::Directory) {
        CustomDebug::LogWarning("Unknown path pattern type!");
        return {};
    }
    // The last component has been matched by then, wildcards and all.
    std::vector<fs::path> found = FindAll(ApplicationDataFolder(), pattern.filename(), pathPatternType);
    std::erase_if(found, [&](const fs::path& path) {
        return !IsDirectoryInDirectoriesPattern(path.parent_path(), pattern.parent_path().string());
    });
    if (found.size() > 1) {
        CustomDebug::LogWarningFormat("Found multiple paths with pattern: {}. It may leads to inconsistent results!",
                                      pattern.string());
    }
    // FindAll sorts, so the same files give the same choice among several matches.
    return found.empty() ? "" : found.front();
}

bool IsDirectoryInDirectoriesPattern(const fs::path& directoryInfo, std::string_view directoriesPattern) {
    // The slash in front of both sides makes whole components match: "d/Maps" ends in "Maps", but
    // "d/OldMaps" does not.
    const std::string directory = "/" + ValidatePathSeparators(directoryInfo.string());
    return directoriesPattern.empty() || directory.ends_with(fmt::format("/{}", directoriesPattern));
}

std::vector<fs::path> FindAll(const fs::path& folder, const std::string& mask, PathPatternType type) {
    std::vector<fs::path> found;
    std::error_code error;
    // A folder that cannot be opened gives an empty list, because the constructor reports through
    // the error code.
    for (const auto& entry :
         fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error)) {
        // Whatever is not a directory counts as a file here.
        const bool isWanted = entry.is_directory(error) == (type == PathPatternType::Directory);
        if (isWanted && fnmatch(mask.c_str(), entry.path().filename().c_str(), 0) == 0) {
            found.push_back(entry.path());
        }
    }
    // Directory iteration has no specified order, and FindPathByPattern takes the first entry.
    std::ranges::sort(found);
    return found;
}

}  // namespace foundation::PathUtils
