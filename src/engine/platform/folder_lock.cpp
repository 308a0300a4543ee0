#include "engine/platform/folder_lock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/errors.h"

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    // A folder that cannot be made or opened is reported by the first save.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw AssetError(folder.string(), "another game is using this data folder");
    }
}

FolderLock::~FolderLock() {
    close(_descriptor);
}

}  // namespace engine
