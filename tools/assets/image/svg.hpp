#pragma once

#include "assets/image/image.hpp"

#include <string>

using RsvgHandle = struct _RsvgHandle;  // NOLINT(bugprone-reserved-identifier): the library's own name

namespace tilepop::assets {

/// A self-contained SVG document, ready to be drawn.
class Svg {
public:
    /// `width` and `height` are those of the document's root. Throws when the renderer refuses the text.
    Svg(const std::string& text, double width, double height);

    /// The whole document, stretched to `size`.
    Image render(PixelSize size) const;

    /// The `area` of the document as drawn at `density` pixels a unit. It may reach beyond the document's edges.
    Image render(PixelRect area, double density) const;

    /// An area at `density` that holds all the document draws, with room to spare for blurs and shadows.
    PixelRect reach(double density) const;

private:
    Image render(PixelRect area, double xDensity, double yDensity) const;

    std::unique_ptr<RsvgHandle, void (*)(void*)> handle_;
    double width_;
    double height_;
};

}  // namespace tilepop::assets
