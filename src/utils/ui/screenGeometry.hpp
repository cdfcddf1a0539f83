#pragma once

#include "engine/geometry.hpp"

namespace tilepop {

class Screen;

/// The area that reaches from the design area half-way out to the edges of the screen.
struct SafeArea {
    float left;
    float top;
    float right;
    float bottom;
    float width;
    float height;
    float cx;
    float cy;
    Vec2 cc;
    Rect margin;  ///< On each side, the distance to the edge of the screen.
};

/// The measures that everything is laid out by, in content units.
struct ScreenGeometry {
    explicit ScreenGeometry(const Screen& screen);

    Vec2 SS;  ///< The size of the design area, which is always wholly on screen.
    Vec2 CC;  ///< Its centre, and the screen's.
    Vec2 SO;  ///< The top left corner of the screen: 0 or negative.
    Vec2 FS;  ///< The size of the whole screen.
    SafeArea AS;

    // The same four, a number at a time.
    float screenW = SS.x;
    float screenH = SS.y;
    float centerX = CC.x;
    float centerY = CC.y;
    float originX = SO.x;
    float originY = SO.y;
    float contentWidth = FS.x;
    float contentHeight = FS.y;
};

}  // namespace tilepop
