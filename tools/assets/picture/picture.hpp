#pragma once

#include "assets/image/image.hpp"
#include "assets/picture/kit.hpp"

namespace tilepop::assets {

/// One variant of a drawing, with all it takes from the kit.
struct Picture {
    /// "res/particles/c%.svg"
    std::string source;
    /// Where the game looks for it, without extension: "res/particles/c1".
    Path path;
    bool isJpeg = false;
    std::string svg;
    /// In content units.
    double width = 0;
    double height = 0;

    /// At scale 1.
    PixelSize size() const;
    /// Exactly `factor` times `size()`.
    Image render(int factor) const;
    /// The last folder and the name, by which the game looks for a frame: "particles/c1".
    std::string key() const;
};

/// The ending of a skeleton's drawing.
constexpr std::string_view partsEnding = ".parts.svg";

/// The pictures of those `files` that are neither the kit's nor a skeleton's. Broken ones are reported and left out.
std::vector<Picture> readPictures(const Plan& plan, const Kit& kit, const std::vector<Path>& files);

}  // namespace tilepop::assets
