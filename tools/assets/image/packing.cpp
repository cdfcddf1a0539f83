/*
 * Lays frames out on one page and then draws them there. pack tries a range of page widths, lets
 * stb_rect_pack fill each, and keeps the smallest result. It works at scale 1, so one Packing
 * serves every factor that compose is given; compose relies on images and frames having the same
 * order.
 */
#include "assets/image/packing.hpp"

#define STB_RECT_PACK_IMPLEMENTATION
#include <fmt/format.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace tilepop::assets {
namespace {

/// Twice this is the largest texture that every device takes.
constexpr int largestPage = 2048;
// Pages 64, 128 and so on up to 2048 wide are tried.
constexpr int widthStep = 64;

std::optional<Packing> packWithin(int width, const std::vector<PixelSize>& sizes) {
    std::vector<stbrp_rect> rects;
    rects.reserve(sizes.size());
    for (const PixelSize& size : sizes) {
        // Each frame is packed with its padding, 10 by 20 as 14 by 24, and loses it again below.
        rects.push_back({.w = size.width + 2 * framePadding, .h = size.height + 2 * framePadding});
    }
    // With as many nodes as the page has columns, the packer need not round widths up. The context
    // points into this vector.
    std::vector<stbrp_node> nodes(width);
    stbrp_context packer;
    stbrp_init_target(&packer, width, largestPage, nodes.data(), width);
    if (!stbrp_pack_rects(&packer, rects.data(), static_cast<int>(rects.size()))) return std::nullopt;

    Packing packing;
    for (const stbrp_rect& rect : rects) {
        packing.frames.push_back(
            {rect.x + framePadding, rect.y + framePadding, rect.w - 2 * framePadding, rect.h - 2 * framePadding});
        // The page shrinks to what is used, which may be less than the width tried.
        packing.page.width = std::max(packing.page.width, rect.x + rect.w);
        packing.page.height = std::max(packing.page.height, rect.y + rect.h);
    }
    return packing;
}

int areaOf(const Packing& packing) {
    return packing.page.width * packing.page.height;
}

}  // namespace

Packing pack(const std::vector<PixelSize>& sizes) {
    // An Image cannot be without size, so an empty page still gets one pixel.
    if (sizes.empty()) return {.page = {1, 1}};
    std::optional<Packing> best;
    for (int width = widthStep; width <= largestPage; width += widthStep) {
        auto packing = packWithin(width, sizes);
        // Of equal areas the first stays, which is the one tried at the narrower width.
        if (packing && (!best || areaOf(*packing) < areaOf(*best))) best = std::move(packing);
    }
    if (!best) throw std::runtime_error{fmt::format("its pictures do not fit in {0} by {0} pixels", largestPage)};
    return *best;
}

Image compose(const Packing& packing, const std::vector<Image>& frames, int factor) {
    Image page{packing.page.width * factor, packing.page.height * factor};
    for (std::size_t index = 0; index < frames.size(); ++index) {
        // At factor 2 a frame at (2, 2) goes to (4, 4), and its 4 pixels of extrusion just reach
        // the page's edge.
        const PixelRect place = packing.frames[index] * factor;
        page.paste(frames[index], place.x, place.y, framePadding * factor);
    }
    return page;
}

}  // namespace tilepop::assets
