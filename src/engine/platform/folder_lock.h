#pragma once

#include <filesystem>

namespace engine {

/// Keeps a second game out of a data folder. The system lifts the lock when the process dies.
class FolderLock {
public:
    /// Creates the folder if it can. Throws `AssetError` when another game holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor = -1;
};

}  // namespace engine
