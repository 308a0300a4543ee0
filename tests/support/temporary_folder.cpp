/*
 * Makes a uniquely named folder in the system's temporary directory and ties its life to an
 * object.
 */
#include "support/temporary_folder.h"

#include <cstdlib>

#include "engine/core/errors.h"

namespace test {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "glamora-XXXXXX";
    // `mkdtemp` writes its choice over the six X's, so `name` then holds the real path.
    if (mkdtemp(name.data()) == nullptr) {
        throw engine::IoError("Cannot make a temporary folder like " + name);
    }
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace test
