/*
 * Explains the star box in a window that borrows the chest of the top bar instead of loading
 * another. A press disables the button and lays a touch shield, and a short timer then builds the
 * window. Closing it has to undo all of this: the chest goes back to the bar and the button works
 * again.
 */
#include "core/windows/chestInfoWnd.hpp"

#include "core/buttonui.hpp"
#include "core/shell.hpp"
#include "core/windows/dim.hpp"
#include "core/windows/modalWnd.hpp"

namespace tilepop {
namespace {

/// Where the skeleton draws the chest, from its origin.
constexpr float chestCentreY = -145;
constexpr Millis raysTurn = 30s;
/// The window is built a moment after the press, while the shield holds every touch.
constexpr Millis openingDelay = 1ms;

void addRays(Ui& ui, Group& parent, float y) {
    ui.createImageRect(parent, {.image = "res/menu/chest-bg.png", .y = y, .alpha = 0.5, .blend = Blend::multiply});
    Image& rays =
        ui.createImageRect(parent, {.image = "res/menu/chest-bg-a.png", .y = y, .alpha = 0.3, .blend = Blend::screen});
    // The turn follows the time passed and not the number of frames: a step of 15 ms adds 360 * 15
    // / 30000 = 0.18 degrees.
    ui.engine.events.listen<FrameEvent>(
        rays, [&rays](const FrameEvent& frame) { rays.rotation += static_cast<float>(360 * (frame.step / raysTurn)); });
}

void showWindow(Shell& shell, Button& button, Node& shield) {
    Ui& ui = shell.ui;
    TopUI& topUI = shell.topUI;
    auto& window = topUI.group.add<ModalWnd>(shell, ModalOptions{.position = Vec2{ui.centerX, topUI.bars.top + 630},
                                                                 .height = 600,
                                                                 .type = WhitePanel::plain,
                                                                 .noclose = true,
                                                                 .backkey = false});

    SkeletonObject& chest = topUI.starChest.lendChest(window.animation);
    chest.setAnimationByName(0, "Pop_loop", true);
    addRays(ui, window.animation, chest.y + chestCentreY);
    // The rays take their height from the chest, so they are made after it and would lie over it
    // without this call.
    chest.toFront();

    ui.createText(window.content, {.text = ui.LOC("menu.chest"), .y = 50, .size = 56, .color = COLOR::brown, .w = 510});
    ui.createMultiText(window.content, {.text = ui.LOC("menu.chest.d", {{"n", topUI.starChest.chest_stars_max()}}),
                                        .y = 130,
                                        .size = 36,
                                        .font = FONT::pRegular,
                                        .color = COLOR::brown,
                                        .w = 510});
    createHButton(ui, window.over,
                  {.text = ui.LOC("menu.close"), .type = "y", .y = 265, .width = 350, .onpress = [&window](Button&) {
                       window.close();
                   }});

    // The killer of the shield runs here as well as being handed to show(), so closing also clears
    // the shield.
    window.onclose = [&topUI, &button, removeShield = shield.killer()] {
        removeShield();
        topUI.starChest.takeChestBack();
        button.enabled(true);
    };
    window.show(OpeningStyle::pop, shield.killer());
}

}  // namespace

// `button` must outlive the window, because the closing callback keeps a reference to it.
void openChestInfo(Shell& shell, Button& button) {
    button.enabled(false);
    Node& shield = createTouchShield(shell.ui, shell.topUI.group);
    shell.ui.timers.delay(openingDelay, shield, [&shell, &button, &shield] { showWindow(shell, button, shield); });
}

}  // namespace tilepop
