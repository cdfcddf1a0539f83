#pragma once

#include "assets/image/image.hpp"
#include "assets/picture/kit.hpp"

namespace tilepop::assets {

/// A skeleton's drawing, taken apart.
struct Figure {
    struct Part {
        std::string name;
        /// From 1.
        int page = 1;
        /// The whole drawing with nothing but this part in it.
        std::string svg;
    };

    /// The drawing's view box.
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    /// Pixels for each unit of the drawing, at scale 1.
    double density = 1;
    std::vector<Part> parts;
};

Figure readFigure(const Path& drawing, const Kit& kit);

}  // namespace tilepop::assets
