/*
 * Makes the layers that cover the screen and the caption of a page. Keeping touches back is a step
 * of its own: the shield takes it itself, while a fade leaves it to the caller.
 */
#include "core/windows/dim.hpp"

#include "core/menu/topui.hpp"
#include "utils/ui.hpp"

namespace tilepop {

Image& createBgFade(Ui& ui, Group& parent, const DimOptions& options) {
    Image& dim = ui.createImageRect(parent, {.image = "res/0.png", .width = ui.FS.x, .height = ui.FS.y});
    dim.position(options.position.value_or(ui.CC));
    dim.fill = options.color;
    dim.alpha = options.alpha;
    dim.blend = options.blend;
    return dim;
}

void swallowTouches(Node& node) {
    // Overwrites whatever touch and tap handlers the node had before.
    node.onTouch = node.onTap = [](const TouchEvent&) { return true; };
}

Image& createTouchShield(Ui& ui, Group& parent) {
    auto& shield = parent.add<Image>(Picture{}, ui.FS);
    // The centre of the screen is converted to the parent's coordinates, so the shield still
    // covers the screen when the parent has been moved.
    shield.position(parent.contentToLocal(ui.CC));
    swallowTouches(shield);
    return shield;
}

Label& createMenuCaption(Ui& ui, Group& parent, const std::string& text, std::optional<Vec2> position) {
    const Vec2 at = position.value_or(Vec2{ui.centerX, BarLines{ui}.base + 240});
    return ui.createText(parent, {.text = text,
                                  .x = at.x,
                                  .y = at.y,
                                  .size = 48,
                                  .font = FONT::coiny,
                                  .shadow = Shadow{0, 6, COLOR::shadow1},
                                  .w = 700});
}

}  // namespace tilepop
