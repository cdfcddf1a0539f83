/*
 * Creates a uniquely named folder in the system's temporary directory and deletes it, contents
 * included, when the object is destroyed.
 */
#include "temporaryFolder.hpp"

#include <cstdlib>
#include <filesystem>

namespace tilepop {

TemporaryFolder::TemporaryFolder() : path_{std::filesystem::temp_directory_path() / "tilepop-XXXXXX"} {
    // mkdtemp replaces the X's in place, so path_ then holds the real name.
    if (!mkdtemp(path_.data())) throw std::system_error{errno, std::generic_category(), path_};
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace tilepop
