#pragma once

#include "engine/ports/files.hpp"

#include <functional>

namespace tilepop {

/// Where the folders lie. One that is left empty holds no files and takes none.
struct FolderPaths {
    std::string resources;
    std::string documents;
    std::string temporary;
    std::string caches;

    /// Documents in `data`, and the other two writable folders inside it.
    static FolderPaths in(const std::string& data, std::string resources);
};

/// Whether `name` names something inside whatever folder it is looked for in.
bool staysInFolder(std::string_view name);

/// Files of the file system. Folders are made when they are first written to.
///
/// A file is replaced by writing a draft beside it and renaming that, so a kill leaves the old file or the new one.
/// Drafts that a kill left are removed when the folders are opened again.
class DiskFiles : public Files {
public:
    /// Hears whether each write to the documents took.
    std::function<void(bool took)> afterWrite;

    explicit DiskFiles(FolderPaths paths);

    std::optional<std::string> path(Folder folder, std::string_view name) const override;
    bool exists(Folder folder, std::string_view name) const override;
    std::optional<std::string> read(Folder folder, std::string_view name) const override;
    [[nodiscard]] bool write(Folder folder, std::string_view name, std::string_view content) override;
    bool remove(Folder folder, std::string_view name) override;

private:
    const std::string& root(Folder folder) const;

    FolderPaths paths_;
};

}  // namespace tilepop
