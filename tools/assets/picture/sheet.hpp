#pragma once

#include "assets/picture/picture.hpp"

namespace tilepop::assets {

/// An entry of res/sheets.json: the pictures of some folders, spread over one or more sheets.
struct SheetGroup {
    /// Without extension: "res/menu/window/a0".
    std::vector<std::string> sheets;
    std::vector<std::string> folders;
    /// Frames are named "name" instead of "folder/name".
    bool bareNames = false;
    std::vector<Picture> pictures;

    bool takes(const Picture& picture) const;
};

/// The groups, still without pictures.
std::vector<SheetGroup> readSheetGroups(const Path& sheetList);

/// Adds the jobs that make the group's images and descriptors.
void planSheets(Plan& plan, const SheetGroup& group);

}  // namespace tilepop::assets
