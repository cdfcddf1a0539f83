#pragma once

#include "assets/image/image.hpp"

namespace tilepop::assets {

/// The room around each frame at scale 1, which the frame's extruded edges fill.
constexpr int framePadding = 2;

/// Where frames lie on a page, at scale 1.
struct Packing {
    PixelSize page;
    /// In the order of the sizes given.
    std::vector<PixelRect> frames;
};

/// Packs the frames into as small a page as it finds; throws if that would be over 2048 pixels wide or high.
Packing pack(const std::vector<PixelSize>& sizes);

/// The page at `factor` times its size; `frames` are drawn at that factor.
Image compose(const Packing& packing, const std::vector<Image>& frames, int factor);

}  // namespace tilepop::assets
