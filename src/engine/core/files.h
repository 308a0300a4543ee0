#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The whole file; none when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// `length` bytes from `offset` on; none when the file is missing, cannot be read or ends before them.
std::optional<std::string> ReadFilePart(const std::filesystem::path& path, std::uint64_t offset, std::size_t length);

/// Replaces a file whole or not at all: writes beside it, and on `Commit` flushes and renames. A new file is readable
/// by its owner only; an existing one keeps its permissions. Failures throw `IoError`.
class FileReplacement {
public:
    /// Creates the folders that lead to `target`.
    explicit FileReplacement(std::filesystem::path target);
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    /// Removes what was written unless it was committed.
    ~FileReplacement();

    void Write(std::string_view bytes);
    void Commit();

private:
    [[noreturn]] void Fail() const;

    std::filesystem::path _target;
    std::filesystem::path _draft;
    int _descriptor = -1;
    bool _isCommitted = false;
};

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

}  // namespace engine
