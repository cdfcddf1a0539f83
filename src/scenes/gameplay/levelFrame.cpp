/*
 * Draws the fixed furniture of the level screen into a parent that the caller supplies. Positions
 * come from the `AS` top and bottom lines and the centre, so the frame follows the screen's shape.
 */
#include "scenes/gameplay/levelFrame.hpp"

#include "core/cf.hpp"
#include "utils/ui.hpp"

namespace tilepop {

// The vertical anchor decides on which side of its line a strip lies: with 1 it ends there, with 0
// it begins there. The plain fills thus lie outside the two lines and the decorated bars inside.
void drawLevelFrame(Ui& ui, Group& parent) {
    const float margin = ui.AS.margin.top;
    const auto strip = [&](const char* url, float y, Vec2 size, float anchorY) -> Image& {
        return ui.placeImage(parent, {.url = url, .x = ui.CC.x, .y = y, .w = size.x, .h = size.y, .ay = anchorY});
    };
    strip("res/0.png", ui.AS.top, {ui.FS.x, margin}, 1).fill = COLOR::topX;
    strip("res/0.png", ui.AS.bottom, {ui.FS.x, margin}, 0).fill = COLOR::bottomX;
    strip("res/gameplay/ui/top.png", ui.AS.top, {1024, 250}, 0);
    strip("res/gameplay/ui/bot.png", ui.AS.bottom, {1024, 144}, 1);
}

// `LevelMenu` stands at the same x, so its column rises right above this button.
void addMenuButton(Ui& ui, Group& parent, Callback onReleased) {
    Button& button =
        ui.createButton(parent, {.image_default = "res/gameplay/ui/btn_menu.png",
                                 .image_over = "res/gameplay/ui/btn_pressed.png",
                                 .x = ui.CC.x + menuButtonX,
                                 .y = ui.AS.bottom + 2,
                                 .width = 141,
                                 .height = 127,
                                 .align = {0.5f, 1},
                                 .onreleased = [onReleased = std::move(onReleased)](Button&) { onReleased(); }});
    ui.placeImage(button.drawContent, {.url = "res/gameplay/ui/pause.png", .w = 85, .h = 85});
}

}  // namespace tilepop
