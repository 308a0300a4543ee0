/*
 * Reads files whole or in part, and replaces them by way of a draft beside the target. The readers
 * answer a failed open or read with an empty optional, while the writing side throws `IoError`
 * through `Fail`. In a `FileReplacement` the constructor opens the draft, `Write` appends to it
 * and `Commit` renames it over the target; the destructor removes a draft that was never
 * committed.
 */
#include "engine/core/files.h"

#include <cerrno>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/errors.h"

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> ReadFilePart(const std::filesystem::path& path, std::uint64_t offset, std::size_t length) {
    std::string bytes(length, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.seekg(static_cast<std::streamoff>(offset)) ||
        !file.read(bytes.data(), static_cast<std::streamsize>(length))) {
        return std::nullopt;
    }
    return bytes;
}

FileReplacement::FileReplacement(std::filesystem::path target)
    : _target(std::move(target)), _draft(_target.string() + ".part") {
    std::error_code reportedByOpen;
    // An error here is dropped, because opening the draft then fails too and sets the errno that
    // `Fail` reports.
    std::filesystem::create_directories(_target.parent_path(), reportedByOpen);
    _descriptor = open(_draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (_descriptor < 0) {
        Fail();
    }
    // The rename puts the draft itself in the target's place, so the old permission bits must be
    // copied to it first.
    if (struct stat existing{}; stat(_target.c_str(), &existing) == 0) {
        fchmod(_descriptor, existing.st_mode & ACCESSPERMS);
    }
}

FileReplacement::~FileReplacement() {
    close(_descriptor);
    if (!_isCommitted) {
        unlink(_draft.c_str());
    }
}

void FileReplacement::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take fewer bytes than it was given, so the loop goes on with the rest; an
        // interrupted call is simply repeated.
        const ssize_t written = write(_descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            Fail();
        }
    }
}

void FileReplacement::Commit() {
    // Flushing comes before the rename, so that after a crash the target's name does not lead to
    // content that never reached the disk.
    if (fsync(_descriptor) != 0 || rename(_draft.c_str(), _target.c_str()) != 0) {
        Fail();
    }
    _isCommitted = true;
}

void FileReplacement::Fail() const {
    const std::string reason = std::generic_category().message(errno);
    throw IoError(fmt::format("Cannot write {}: {}", _target.string(), reason));
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    FileReplacement file(path);
    file.Write(bytes);
    file.Commit();
}

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace engine
