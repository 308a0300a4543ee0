#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace foundation::PathUtils {

inline constexpr std::string_view CSV_EXTENSION = "csv";
inline constexpr std::string_view PNG_EXTENSION = "png";
inline constexpr std::string_view CAF_EXTENSION = "caf";
inline constexpr char CHAR_DOT = '.';
inline constexpr std::string_view WWW_FILE_PREFIX = "file://";
inline constexpr std::string_view WWW_JAR_PREFIX = "jar:";
inline constexpr std::string_view FORMAT_PATH_ADDITION = "{0}{1}";
inline constexpr std::string_view FORMAT_PATH_EXTENSION = "{0}.{1}";
inline constexpr std::string_view FORMAT_PATH_BASHSHELL = "\"{0}\"";
inline constexpr std::string_view PATH_SEPARATORS = "/\\";

enum class PathPatternType { File = 1, Directory = 2 };

/// The folder of the application's own files, which is the first of the asset folders.
std::filesystem::path ApplicationDataFolder();
/// The streaming-assets folder: files that are shipped as they are.
std::string GetDataRoot();

std::string GetStreamingAssetsFile(std::string_view fileName, std::string_view extension = {});
std::string GetStreamingAssetsCsv(std::string_view fileName);
std::string GetStreamingAssetsPng(std::string_view fileName);
std::string GetStreamingAssetsCaf(std::string_view fileName);

std::string AppendPathComponent(std::string_view str, std::string_view pathComponent);
std::string AppendPathExtension(std::string_view str, std::string_view pathExtension);
// Each puts its prefix in front, unless the text has it anywhere.
std::string AppendWwwFilePrefix(std::string_view str);
std::string AppendWwwJarPrefix(std::string_view str);
// Each gives the empty text when there is nothing to remove.
std::string RemoveLastPathComponent(std::string_view str);
std::string RemovePathExtension(std::string_view str);

/// In double quotes, which does not make a stranger's text safe for a shell.
std::string ShellString(std::string_view str);
/// Joined by single slashes, with none at either end.
std::string ValidatePathSeparators(std::string_view s);

/// The first path below the application's data folder that ends in the pattern; empty when there is none.
std::string FindPathByPattern(std::string_view pathPattern, PathPatternType pathPatternType);
/// Whether the directory's path ends in the pattern.
bool IsDirectoryInDirectoriesPattern(const std::filesystem::path& directoryInfo, std::string_view directoriesPattern);
/// The files or directories at any depth whose name fits `mask`, which may hold "*" and "?". Sorted.
std::vector<std::filesystem::path> FindAll(const std::filesystem::path& folder, const std::string& mask,
                                           PathPatternType type);

}  // namespace foundation::PathUtils
