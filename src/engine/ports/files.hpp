#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tilepop {

/// `resources` holds the packaged files and is read only.
enum class Folder { resources, documents, temporary, caches };

/// Files by folder and name. A name that would leave its folder names no file.
class Files {
public:
    virtual ~Files() = default;

    /// Where the file lies or would lie; nothing for a name that is refused.
    virtual std::optional<std::string> path(Folder folder, std::string_view name) const = 0;

    virtual bool exists(Folder folder, std::string_view name) const = 0;
    virtual std::optional<std::string> read(Folder folder, std::string_view name) const = 0;

    /// Replaces the file as a whole or not at all; false when it could not be written.
    [[nodiscard]] virtual bool write(Folder folder, std::string_view name, std::string_view content) = 0;

    virtual bool remove(Folder folder, std::string_view name) = 0;
};

}  // namespace tilepop
