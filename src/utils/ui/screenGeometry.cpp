/*
 * Derives the layout measures from the screen once, at construction; CC is computed from SS, so SS
 * must stay declared before it.
 */
#include "utils/ui/screenGeometry.hpp"

#include "engine/display/screen.hpp"

namespace tilepop {
namespace {

// With a 320 wide design area and a screen from -40 to 360, the margin is 20 and the area runs
// from -20 to 340.
SafeArea safeArea(const Rect& screen) {
    const Vec2 margin = -screen.corner() / 2;
    const Rect area = Rect::at(-margin, screen.size() - margin * 2);
    return {.left = area.left,
            .top = area.top,
            .right = area.right,
            .bottom = area.bottom,
            .width = area.width(),
            .height = area.height(),
            .cx = area.centre().x,
            .cy = area.centre().y,
            .cc = area.centre(),
            .margin = {margin.x, margin.y, margin.x, margin.y}};
}

}  // namespace

ScreenGeometry::ScreenGeometry(const Screen& screen)
    : SS{screen.contentSize()},
      CC{SS / 2},
      SO{screen.visible().corner()},
      FS{screen.visible().size()},
      AS{safeArea(screen.visible())} {}

}  // namespace tilepop
