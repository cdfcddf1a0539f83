#pragma once

#include "assets/skeleton/figure.hpp"
#include "engine/skeleton/skeletonAtlas.hpp"

namespace tilepop::assets {

/// A figure's parts cut out and packed, at one resolution.
struct Atlas {
    SkeletonAtlas layout;
    /// One for each page of the layout.
    std::vector<Image> pages;

    /// What `SkeletonAtlas::parse` reads.
    std::string text() const;
};

/// The pages are named after `name`. Parts cover the same area of the drawing at every resolution.
Atlas makeAtlas(const Figure& figure, const std::string& name, Resolution resolution);

}  // namespace tilepop::assets
