#include "core/windows/alert.hpp"

#include "core/buttonui.hpp"
#include "core/shell.hpp"
#include "core/windows/dim.hpp"

namespace tilepop {
namespace {

constexpr float buttonPitch = 112;

/// Returns where it ends.
float addParagraph(Ui& ui, Group& block, const std::string& text, float top, float size, FONT font, Color color) {
    return top + ui.createText(block, {.text = text,
                                       .y = top,
                                       .size = size,
                                       .font = font,
                                       .color = color,
                                       .align = {0.5, 0},
                                       .width = 700,
                                       .text_align = TextAlign::center})
                     .height();
}

}  // namespace

void showAlert(Shell& shell, const AlertOptions& options) {
    showAlert(shell.ui, options.parent ? *options.parent : shell.topUI, options);
}

void showAlert(Ui& ui, Group& parent, const AlertOptions& options) {
    Group& alert = ui.createGroup(parent);
    swallowTouches(createBgFade(ui, alert, {.color = COLOR::violet}));

    Group& block = ui.createGroup(alert, {.x = ui.centerX, .y = ui.centerY});
    block.anchorChildren = true;
    const float titleEnd = addParagraph(ui, block, options.title, 0, 48, FONT::pBold, COLOR::yellow);
    const float textEnd = addParagraph(ui, block, options.text, titleEnd + 10, 36, FONT::pRegular, COLOR::white);

    for (std::size_t index = 0; index < options.buttons.size(); ++index) {
        const auto answer = [&alert, index, callback = options.callback](Button&) {
            alert.kill();
            call(callback, static_cast<int>(index) + 1);
        };
        createOButton(
            ui, block,
            {.text = options.buttons[index], .y = textEnd + 80 + index * buttonPitch, .width = 500, .onpress = answer});
    }
    ui.createImageRect(alert, {.image = "res/menu/window/crest.png",
                               .x = ui.centerX,
                               .y = ui.centerY - block.height() / 2 - 110,
                               .width = 420,
                               .height = 190});
}

void showBlocked(Shell& shell, const std::string& reason, const std::string& support) {
    const Locales& LOC = shell.ui.LOC;
    const auto leave = [&shell, support](int index) {
        if (index == 1) shell.engine.system.openURL(support);
        shell.confirmExit();
        shell.engine.timers.delayProtected(1s, shell, [&shell] { shell.quit(); });
    };
    showAlert(shell, {.title = LOC("menu.blocked"),
                      .text = LOC("menu.reason", {{"n", reason}}),
                      .buttons = {LOC("options.support"), LOC("menu.close")},
                      .callback = leave});
}

}  // namespace tilepop
