/*
 * Finds the sprite sheet frame for an image path by reducing the path to a frame name and asking
 * each sheet for it. Sheets are tried in the order of their image paths, so the first of two with
 * the same frame wins.
 */
#include "utils/ui/sheetRegistry.hpp"

#include <cctype>

namespace tilepop {

std::string_view rext(std::string_view path) {
    std::size_t start = path.rfind('/');
    if (start == std::string_view::npos) start = 0;
    while (start > 0 && std::isalnum(static_cast<unsigned char>(path[start - 1]))) --start;
    return withoutImageExtension(path.substr(start));
}

std::string_view withoutImageExtension(std::string_view name) {
    const std::size_t png = name.find(".png");
    return name.substr(0, png != std::string_view::npos ? png : name.find(".jpg"));
}

void SheetRegistry::add_isheet(const std::string& imagePath) {
    sheets_.insert_or_assign(imagePath, ImageSheet{engine_, imagePath});
}

Picture SheetRegistry::find_isheet(std::string_view path) const {
    const std::string_view key = rext(path);
    for (const auto& [imagePath, sheet] : sheets_) {
        if (!sheet.getFrameIndex(key)) continue;
        Picture picture = sheet.frame(key);
        picture.path = path;
        return picture;
    }
    return {};
}

}  // namespace tilepop
