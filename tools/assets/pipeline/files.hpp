#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tilepop::assets {

using Path = std::filesystem::path;

std::optional<std::string> tryReadFile(const Path& file);

/// Throws when the file cannot be read.
std::string readFile(const Path& file);

/// Makes the folders on the way. Other programs see the old content or the new, never a part of it.
void writeFile(const Path& file, std::string_view content);

/// The files at any depth below `folder` whose names end in `ending`, sorted. A missing folder has none.
std::vector<Path> filesBelow(const Path& folder, std::string_view ending = "");

/// `text` without `ending`, if it ends so.
std::string withoutEnding(std::string_view text, std::string_view ending);

}  // namespace tilepop::assets
