/*
 * Builds a page of buttons that change the shell's state directly. The toggles are bound by
 * reference to two flags of the shell, while the tools wrap a callback that resets data or opens a
 * window. All are placed from the screen's centre and the base of the top bars.
 */
#include "scenes/developer.hpp"

#include "core/buttonui.hpp"
#include "core/shell.hpp"
#include "core/windows/dim.hpp"
#include "core/windows/smallWnd.hpp"

namespace tilepop {

DeveloperScene::DeveloperScene(Shell& shell) : shell_{shell} {
    Ui& ui = shell.ui;
    createBgFade(ui, *this);
    createMenuCaption(ui, *this, "DEVELOPER PAGE");

    // The flags are set before the toggles are made, because each caption is worked out at once:
    // the first reads OFF, since its flag is true and `on` is false, and the second reads ON.
    shell.IGNORE_BOOSTER_BAR = true;
    shell.DEV_OPT = true;
    addToggle("Boosters Bar", shell.IGNORE_BOOSTER_BAR, false, 850, 500);
    addToggle("Dev Options", shell.DEV_OPT, true, 700, 400);

    const auto openPicker = [&shell](Button&) {
        shell.engine.scenes.gotoScene("scenes.menu", {.effect = SceneEffect::fade, .time = 500ms});
    };
    createHButton(ui, *this,
                  {.text = "PLAY EPISODE/LEVEL",
                   .type = "g",
                   .x = ui.centerX,
                   .y = shell.topUI.bars.base + 480,
                   .width = 700,
                   .onpress = openPicker});

    addTool("unlock PB", "r", {0, 950}, 190, [&shell] {
        shell.ui.audio.play("episode-start", {.delay = 1ms});
        createSmallWnd(shell, shell.topUI, {.type = Offer::unlockpowerbar});
    });
    addTool("reset level", "r", {-250, 1050}, 190, [&shell] { shell.data.resetLevel(); });
    addTool("reset power", "y", {-40, 1050}, 190, [&shell] { shell.powerBar.reset(); });
    addTool("reset achieves", "b", {200, 1050}, 240, [&shell] { shell.data.resetAchieves(); });
}

void DeveloperScene::willShow(const SceneParams& /*params*/) {
    shell_.topUI.show();
}

void DeveloperScene::addToggle(const std::string& label, bool& flag, bool on, float row, float width) {
    // The flag is captured by reference, so each call reads its present value, and the flag must
    // outlive the button.
    const auto caption = [label, &flag, on] { return label + (flag == on ? "  (ON)" : "  (OFF)"); };
    const auto flip = [&flag, caption](Button& button) {
        // Flipping comes first, so that the caption tells the new state.
        flag = !flag;
        button.setText(caption());
    };
    createHButton(shell_.ui, *this,
                  {.text = caption(),
                   .type = "r",
                   .x = shell_.ui.centerX,
                   .y = shell_.topUI.bars.base + row,
                   .width = width,
                   .textsize = 32,
                   .onpress = flip});
}

void DeveloperScene::addTool(const std::string& label, const std::string& type, Vec2 offset, float width,
                             Callback action) {
    // The offset {-250, 1050} puts a button 250 left of the centre and 1050 from the bars' base.
    createTButton(shell_.ui, *this,
                  {.text = label,
                   .type = type,
                   .x = shell_.ui.centerX + offset.x,
                   .y = shell_.topUI.bars.base + offset.y,
                   .width = width,
                   .onpress = [action = std::move(action)](Button&) { action(); }});
}

}  // namespace tilepop
