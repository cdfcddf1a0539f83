#pragma once

#include "engine/skeleton/skeletonData.hpp"

#include <memory>

namespace tilepop {

/// Reads `document` against an atlas of a few parts, each 20 by 10 and centred on (100, 0).
inline std::shared_ptr<const SkeletonData> sampleSkeleton(std::string_view document, float scale = 1) {
    constexpr std::string_view atlas = R"(
        page Toy.png 200 100
        part arm 0 0 20 10 90 -5 20 10
        part fist 20 0 20 10 90 -5 20 10
        page Toy2.png 100 100
        part cap-red 50 10 20 10 90 -5 20 10
    )";
    return std::make_shared<const SkeletonData>(
        SkeletonData::read(JsonDocument::parse(document).value(), SkeletonAtlas::parse(atlas), scale));
}

}  // namespace tilepop
