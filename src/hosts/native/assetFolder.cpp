/*
 * Works from the program's own path: /opt/x/bin/game gives /opt/x/share/tilepop if that is a
 * directory, otherwise /opt/x/assets.
 */
#include "hosts/native/assetFolder.hpp"

#include <filesystem>

namespace tilepop {

std::string findAssetFolder() {
    namespace fs = std::filesystem;
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    const fs::path installed = prefix / "share/tilepop";
    return fs::is_directory(installed) ? installed : prefix / "assets";
}

}  // namespace tilepop
