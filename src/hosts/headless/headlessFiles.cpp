/*
 * Layers files in memory over those on disk. Lookups try memory first, so a planted file hides a
 * disk file of the same name. Writes go to the data folder if one was given and otherwise into
 * memory, while resources refuse both writing and removal.
 */
#include "hosts/headless/headlessFiles.hpp"

#include "hosts/native/assetFolder.hpp"

#include <fmt/core.h>

namespace tilepop {
namespace {

FolderPaths foldersFor(const std::string& dataFolder) {
    if (dataFolder.empty()) return {.resources = findAssetFolder()};
    return FolderPaths::in(dataFolder, findAssetFolder());
}

}  // namespace

HeadlessFiles::HeadlessFiles(const std::string& dataFolder, MemoryFiles files)
    : memory{std::move(files)}, disk_{foldersFor(dataFolder)}, writesToDisk_{!dataFolder.empty()} {}

void HeadlessFiles::put(Folder folder, std::string name, std::string content) {
    memory[{folder, std::move(name)}] = std::move(content);
}

std::optional<std::string> HeadlessFiles::path(Folder folder, std::string_view name) const {
    if (!staysInFolder(name)) return std::nullopt;
    // A file without a place on disk gets a made-up path: a.txt in the folder numbered 1 becomes
    // /memory/1/a.txt.
    return disk_.path(folder, name).value_or(fmt::format("/memory/{}/{}", static_cast<int>(folder), name));
}

bool HeadlessFiles::exists(Folder folder, std::string_view name) const {
    return memory.contains({folder, std::string{name}}) || disk_.exists(folder, name);
}

std::optional<std::string> HeadlessFiles::read(Folder folder, std::string_view name) const {
    const auto found = memory.find({folder, std::string{name}});
    return found != memory.end() ? found->second : disk_.read(folder, name);
}

bool HeadlessFiles::write(Folder folder, std::string_view name, std::string_view content) {
    if (diskFull || folder == Folder::resources || !staysInFolder(name)) return false;
    if (writesToDisk_) {
        // A copy left in memory would go on hiding what is written to the disk.
        memory.erase({folder, std::string{name}});
        return disk_.write(folder, name, content);
    }
    put(folder, std::string{name}, std::string{content});
    // Called after the content is stored, so the listener sees the new state.
    if (afterWrite) afterWrite();
    return true;
}

bool HeadlessFiles::remove(Folder folder, std::string_view name) {
    if (folder == Folder::resources) return false;
    const bool wasInMemory = memory.erase({folder, std::string{name}}) > 0;
    // The disk comes first in the condition because the other order would skip it after a hit in
    // memory, and the file hidden there would reappear.
    return disk_.remove(folder, name) || wasInMemory;
}

}  // namespace tilepop
