/*
 * Cuts the parts of a figure out of their drawings and packs them into pages, with a text that
 * describes the layout. Each part is measured at scale 1 and rendered at the resolution's factor.
 * The parts of a page are packed by their sizes at scale 1, and the frames are multiplied by the
 * same factor, so the layout is alike at each resolution.
 */
#include "assets/skeleton/atlas.hpp"

#include "assets/image/packing.hpp"
#include "assets/image/svg.hpp"

#include <fmt/format.h>

namespace tilepop::assets {
namespace {

struct Cutout {
    std::string name;
    /// At scale 1.
    PixelSize size;
    // The area in the units of the drawing, while `image` has `size` times the factor in pixels.
    Rect drawn;
    Image image;
};

Rect rectOf(PixelRect pixels) {
    return Rect::at({pixels.x, pixels.y}, {pixels.width, pixels.height});
}

/// The pixels a part covers and a clear one all round, which keeps its edges smooth when it turns.
PixelRect areaOf(const Svg& part, double density) {
    const PixelRect reach = part.reach(density);
    // The bounds of the ink count from the corner of `reach`, so both offsets are added below.
    // With a reach from 10 and ink from 3, 20 wide, the area starts at 10 + 3 - 1 = 12 and is 22
    // wide.
    const PixelRect ink = part.render(reach, density).inkBounds();
    // Without this an empty part would pass as a clear square of 2 by 2 pixels.
    if (ink.width == 0) throw std::runtime_error{"it draws nothing"};
    return {reach.x + ink.x - 1, reach.y + ink.y - 1, ink.width + 2, ink.height + 2};
}

// The handler around the whole body adds the part's name to whatever goes wrong in it.
Cutout cutOut(const Figure& figure, const Figure::Part& part, int factor) try {
    const Svg svg{part.svg, figure.width, figure.height};
    const PixelRect area = areaOf(svg, figure.density);
    // Pixels become drawing units by dividing by the density and adding the view box's corner:
    // pixel 12 at density 2 with a left of -50 is at -44.
    const Rect pixels = rectOf(area);
    const auto density = static_cast<float>(figure.density);
    return {
        .name = part.name,
        .size = {area.width, area.height},
        .drawn = Rect::at(pixels.corner() / density + Vec2{figure.left, figure.top}, pixels.size() / density),
        .image = svg.render(area * factor, figure.density * factor),
    };
} catch (const std::exception& error) {
    throw std::runtime_error{fmt::format("part \"{}\": {}", part.name, error.what())};
}

void addPage(Atlas& atlas, const std::string& file, std::vector<Cutout>& cutouts, int factor) {
    std::vector<PixelSize> sizes;
    sizes.reserve(cutouts.size());
    for (const Cutout& cutout : cutouts) sizes.push_back(cutout.size);
    const Packing packing = pack(sizes);

    std::vector<Image> images;
    for (Cutout& cutout : cutouts) {
        // The number of images moved so far is the index of this cutout, so the `push_back` must
        // stay below.
        const Rect onPage = rectOf(packing.frames[images.size()] * factor);
        // The page is appended only after the loop, so the current count of pages is the index it
        // will get.
        atlas.layout.parts.push_back({cutout.name, atlas.pages.size(), onPage, cutout.drawn});
        images.push_back(std::move(cutout.image));
    }
    const Image& page = atlas.pages.emplace_back(compose(packing, images, factor));
    atlas.layout.pages.push_back({file, {page.width(), page.height()}});
}

std::string wordsOf(const Rect& rect) {
    return fmt::format("{:g} {:g} {:g} {:g}", rect.left, rect.top, rect.width(), rect.height());
}

}  // namespace

std::string Atlas::text() const {
    std::string text;
    for (std::size_t index = 0; index < layout.pages.size(); ++index) {
        const SkeletonAtlas::Page& page = layout.pages[index];
        text += fmt::format("page {} {:g} {:g}\n", page.file, page.size.x, page.size.y);
        // Puts the parts of each page right after its line, whatever their order in the layout.
        for (const SkeletonAtlas::Part& part : layout.parts) {
            if (part.page != index) continue;
            text += fmt::format("part {} {} {}\n", part.name, wordsOf(part.onPage), wordsOf(part.drawn));
        }
    }
    return text;
}

Atlas makeAtlas(const Figure& figure, const std::string& name, Resolution resolution) {
    // The map sorts by page number, and numbers may be missing: pages 1 and 3 get the indices 0
    // and 1, but the second file still has a 3 in its name.
    std::map<int, std::vector<Cutout>> pages;
    for (const Figure::Part& part : figure.parts) pages[part.page].push_back(cutOut(figure, part, resolution.factor));

    Atlas atlas;
    for (auto& [number, cutouts] : pages) {
        const std::string file = name + resolution.suffix + (number == 1 ? "" : std::to_string(number)) + ".png";
        addPage(atlas, file, cutouts, resolution.factor);
    }
    return atlas;
}

}  // namespace tilepop::assets
