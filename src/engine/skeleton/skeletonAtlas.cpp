/*
 * Reads the atlas text line by line, the first word choosing between a page and a part. Each part
 * belongs to the last page read before it, so the order of lines matters.
 */
#include "engine/skeleton/skeletonAtlas.hpp"

#include <fmt/format.h>

#include <sstream>

namespace tilepop {
namespace {

std::istream& operator>>(std::istream& words, Rect& rect) {
    Vec2 corner;
    Vec2 size;
    words >> corner.x >> corner.y >> size.x >> size.y;
    rect = Rect::at(corner, size);
    return words;
}

bool readPage(std::istream& words, SkeletonAtlas& atlas) {
    SkeletonAtlas::Page& page = atlas.pages.emplace_back();
    return words >> page.file >> page.size.x >> page.size.y && page.size.x > 0 && page.size.y > 0;
}

bool readPart(std::istream& words, SkeletonAtlas& atlas) {
    // Without a page, the index below would wrap round.
    if (atlas.pages.empty()) return false;
    SkeletonAtlas::Part& part = atlas.parts.emplace_back();
    part.page = atlas.pages.size() - 1;
    return static_cast<bool>(words >> part.name >> part.onPage >> part.drawn);
}

}  // namespace

SkeletonAtlas SkeletonAtlas::parse(std::string_view text) {
    SkeletonAtlas atlas;
    std::istringstream lines{std::string{text}};
    std::string line;
    // Blank lines are skipped but still counted, so the number in an error matches the text.
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words{line};
        std::string kind;
        if (!(words >> kind)) continue;
        const bool understood = kind == "page" ? readPage(words, atlas) : kind == "part" && readPart(words, atlas);
        // Also reached when a known kind has missing or malformed values, or a page a size that is
        // not positive.
        if (!understood) throw SkeletonError{fmt::format("line {} of the atlas is neither a page nor a part", number)};
    }
    return atlas;
}

const SkeletonAtlas::Part* SkeletonAtlas::find(std::string_view name) const {
    // The first of several parts with one name wins.
    for (const Part& part : parts) {
        if (part.name == name) return &part;
    }
    return nullptr;
}

}  // namespace tilepop
