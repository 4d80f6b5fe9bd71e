/*
 * Makes a uniquely named folder on construction, with mkdtemp filling in the X's in place, and
 * deletes it on destruction.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "brambok-XXXXXX") {
    if (!::mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path, ignored);
}
