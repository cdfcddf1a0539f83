#pragma once

#include "engine/geometry.hpp"

namespace tilepop {

struct ScreenOptions {
    /// The area that is always wholly visible, scaled to fit and centred.
    Vec2 content{750, 1334};
    /// The most that is shown on a screen of another shape; beyond it there is a plain border.
    Vec2 largestVisible{1024, 1780};
    /// From this many pixels to a content unit on, pictures come from their "@2x" files.
    float highResolutionFrom = 1.5f;
};

/// How content coordinates lie on the display. The visible area and the picture set are fixed at the start, since the
/// game lays itself out once; a window that changes later shows the same area, scaled to fit.
class Screen {
public:
    Screen(const ScreenOptions& options, Vec2 pixelSize);

    Vec2 contentSize() const { return content_; }
    /// The content area with its usable margins: its corner is 0 or negative.
    const Rect& visible() const { return visible_; }
    bool highResolution() const { return highResolution_; }

    void resize(Vec2 pixelSize) { pixels_ = pixelSize; }
    Vec2 pixelSize() const { return pixels_; }
    /// Pixels to a content unit.
    float scale() const;
    Transform contentToPixels() const;
    Vec2 pixelsToContent(Vec2 pixel) const;

private:
    Vec2 content_;
    Vec2 pixels_;
    Rect visible_;
    bool highResolution_;
};

}  // namespace tilepop
