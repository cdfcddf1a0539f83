/*
 * Draws many pictures on one labelled sheet. Each source is expanded to its SVG files, these are
 * read as pictures, and each picture is rendered at a limited size and added to a gallery that
 * lays out the whole at the end.
 */
#include "assets/preview/contactSheet.hpp"

#include "assets/image/svg.hpp"
#include "assets/preview/gallery.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace tilepop::assets {
namespace {

Image thumbnail(const Picture& picture, const ContactOptions& options) {
    // A picture of 1040 by 260 units at scale 1, with 520 as the largest side, gets min(1, 520 /
    // 1040) = 0.5 and becomes 520 by 260 pixels.
    const double scale = std::min(options.scale, options.largest / std::max(picture.width, picture.height));
    const auto pixels = [scale](double units) { return static_cast<int>(std::ceil(units * scale)); };
    return Svg{picture.svg, picture.width, picture.height}.render({pixels(picture.width), pixels(picture.height)});
}

}  // namespace

Image contactSheet(const Plan& plan, const std::vector<Path>& sources, const ContactOptions& options) {
    const Kit kit{plan};
    Gallery gallery{options.width};
    for (const Path& source : sources) {
        const bool isFolder = is_directory(source);
        // Labels are relative to this folder; a single drawing counts from the folder that holds
        // it.
        const Path folder = plan.nameOf(isFolder ? source : source.parent_path());
        const std::vector<Path> files = isFolder ? filesBelow(source, ".svg") : std::vector{source};
        for (const Picture& picture : readPictures(plan, kit, files)) {
            const std::string name = picture.path.lexically_relative(folder);
            const std::string label = fmt::format("{} {}×{}", name, picture.width, picture.height);
            // The thumbnail is rendered before `add` is entered, so a picture that throws leaves
            // no gap in the gallery.
            plan.problems.attempt(picture.source, [&] { gallery.add(thumbnail(picture, options), label); });
        }
    }
    return gallery.draw();
}

}  // namespace tilepop::assets
