/*
 * Finds pictures by path and remembers those it found. A path is tried in the cache, then in the
 * atlases in the order of loading, then in the sheets, and `fill` falls back on a loose file.
 * `search` goes over the frame names of the atlases instead, with a small recursive pattern
 * matcher.
 */
#include "utils/atx.hpp"

#include "engine/display/image.hpp"
#include "engine/engine.hpp"
#include "utils/ui/sheetRegistry.hpp"

namespace tilepop {
namespace {

bool itemMatches(std::string_view item, char character) {
    if (item == ".") return true;
    if (item == "%d") return character >= '0' && character <= '9';
    return character == item.back();
}

// Text left over after the pattern is used up still counts as a match, so nothing ties a pattern
// to the end of a name.
bool matchesStart(std::string_view text, std::string_view pattern) {
    if (pattern.empty()) return true;
    const std::string_view item = pattern.substr(0, pattern.front() == '%' ? 2 : 1);
    if (text.empty() || !itemMatches(item, text.front())) return false;

    const std::string_view rest = pattern.substr(item.size());
    if (!rest.starts_with('+')) return matchesStart(text.substr(1), rest);
    // Repeats the item first and moves on second. With "%d+2" on "12", the repeat eats both digits
    // and fails, then moving on after the "1" lets the "2" match.
    return matchesStart(text.substr(1), pattern) || matchesStart(text.substr(1), rest.substr(1));
}

bool holdsMatch(std::string_view text, std::string_view pattern) {
    return matchesStart(text, pattern) || (!text.empty() && holdsMatch(text.substr(1), pattern));
}

}  // namespace

void Atx::load(std::string_view image, std::string folder) {
    const bool known =
        std::any_of(atlases_.begin(), atlases_.end(), [&](const Atlas& atlas) { return atlas.folder == folder; });
    if (known) return;
    log_.debug("tx+", withoutImageExtension(image), image, folder);
    atlases_.push_back({std::move(folder), ImageSheet{engine_, image}});
}

Picture Atx::frame(std::string_view path) {
    if (const auto cached = frames_.find(path); cached != frames_.end()) return cached->second;
    Picture picture = lookUp(path);
    // Misses are not stored, so a path that fails now can still be found once its atlas is loaded.
    if (picture) {
        picture.path = path;
        frames_.emplace(path, picture);
    }
    return picture;
}

Picture Atx::lookUp(std::string_view path) const {
    for (const auto& [folder, sheet] : atlases_) {
        if (!path.starts_with(folder)) continue;
        // A miss goes on to the next atlas, since folders may overlap, such as "ui/" and
        // "ui/icons/".
        if (Picture picture = sheet.frame(withoutImageExtension(path.substr(folder.size())))) return picture;
    }
    return sheets_.find_isheet(path);
}

Picture Atx::fill(std::string_view path) {
    const Picture picture = frame(path);
    return picture ? picture : engine_.pictures.load(path);
}

Image& Atx::rect(Group& parent, std::string_view path, std::optional<Vec2> size) {
    const Picture picture = fill(path);
    const Vec2 shown = size.value_or(picture.size);
    // `fill` has already cached the path if it came from an atlas or a sheet, so loose files are
    // not logged here.
    if (frames_.contains(path)) log_.debug("irect:tx ->", path, shown.x, "x", shown.y);
    return parent.add<Image>(picture, shown);
}

std::vector<std::string> Atx::search(std::string_view path, const std::vector<std::string>& patterns) const {
    std::vector<std::string> names;
    for (const auto& [folder, sheet] : atlases_) {
        if (!path.starts_with(folder)) continue;
        for (const std::string& pattern : patterns) {
            // What follows the folder in `path` is read as part of the pattern: "fx/boom_" under
            // "fx/" with "%d+" looks for "boom_%d+". A name that matches two patterns is listed
            // twice.
            const std::string whole = std::string{path.substr(folder.size())}.append(withoutImageExtension(pattern));
            for (const auto& [name, index] : sheet.frameIndex()) {
                if (holdsMatch(name, whole)) names.push_back(name);
            }
        }
    }
    return names;
}

}  // namespace tilepop
