#pragma once

#include "hosts/common/diskFiles.hpp"

#include <functional>
#include <map>

namespace tilepop {

/// Files held in memory, by folder and name.
using MemoryFiles = std::map<std::pair<Folder, std::string>, std::string>;

/// The built assets from the disk, and what the game writes either in a folder or, without one, in memory.
class HeadlessFiles final : public Files {
public:
    /// These hide the files of the disk. Handing them to another host starts the game anew with what it has saved.
    MemoryFiles memory;
    /// While it is on, every write fails.
    bool diskFull = false;
    /// Hears each write to memory that took: a test can keep every state of the files that a kill could leave.
    std::function<void()> afterWrite;

    explicit HeadlessFiles(const std::string& dataFolder = {}, MemoryFiles files = {});

    /// Plants a file, among the resources too.
    void put(Folder folder, std::string name, std::string content);

    std::optional<std::string> path(Folder folder, std::string_view name) const override;
    bool exists(Folder folder, std::string_view name) const override;
    std::optional<std::string> read(Folder folder, std::string_view name) const override;
    [[nodiscard]] bool write(Folder folder, std::string_view name, std::string_view content) override;
    bool remove(Folder folder, std::string_view name) override;

private:
    DiskFiles disk_;
    bool writesToDisk_;
};

}  // namespace tilepop
