#pragma once

#include "engine/geometry.hpp"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tilepop {

/// Says what is wrong with a skeleton's document or atlas.
class SkeletonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where the parts of a skeleton lie on its page images, and where they were drawn. As text, each page is a line
/// followed by the lines of its parts:
///
///     page Bee.png 256 128                 file, width, height
///     part wing 2 2 40 30 -70 -90 80 60    name; x, y, width, height on the page; the same in the drawing
struct SkeletonAtlas {
    struct Page {
        /// In the folder of the atlas.
        std::string file;
        Vec2 size;
    };

    struct Part {
        std::string name;
        std::size_t page = 0;
        /// In pixels.
        Rect onPage;
        Rect drawn;
    };

    std::vector<Page> pages;
    std::vector<Part> parts;

    /// Throws `SkeletonError`.
    static SkeletonAtlas parse(std::string_view text);

    const Part* find(std::string_view name) const;
};

}  // namespace tilepop
