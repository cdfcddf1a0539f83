#include "core/windows/alert.hpp"

#include "core/buttonui.hpp"
#include "core/shell.hpp"
#include "core/windows/dim.hpp"

namespace tilepop {
namespace {

constexpr float buttonPitch = 112;
constexpr float buttonHeight = 106;
/// How far the crest reaches above the block.
constexpr float crestRise = 110 + 190 / 2;

/// With a `height`, the lines beyond it are not shown.
Label& addParagraph(Ui& ui, Group& block, const std::string& text, float top, float size, FONT font, Color color,
                    std::optional<float> height = {}) {
    return ui.createText(block, {.text = text,
                                 .y = top,
                                 .size = size,
                                 .font = font,
                                 .color = color,
                                 .align = {0.5, 0},
                                 .width = 700,
                                 .height = height,
                                 .text_align = TextAlign::center});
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
    const float textTop = addParagraph(ui, block, options.title, 0, 48, FONT::pBold, COLOR::yellow).height() + 10;
    Label* text = &addParagraph(ui, block, options.text, textTop, 36, FONT::pRegular, COLOR::white);

    // A text from outside, such as the reason for a block, can be long enough to push the buttons, the only way out,
    // off the screen. The block and the crest above it keep within the design area: the text loses the lines that do
    // not fit, and should the title alone be too long, the whole block shrinks.
    const float room = ui.screenH - 2 * crestRise;
    const float buttonsRoom =
        options.buttons.empty() ? 0 : 80 + (options.buttons.size() - 1) * buttonPitch + buttonHeight / 2;
    const float textRoom = std::max(room - textTop - buttonsRoom, 0.f);
    if (text->height() > textRoom) {
        text->kill();
        text = &addParagraph(ui, block, options.text, textTop, 36, FONT::pRegular, COLOR::white, textRoom);
    }
    const float textEnd = textTop + text->height();

    for (std::size_t index = 0; index < options.buttons.size(); ++index) {
        const auto answer = [&alert, index, callback = options.callback](Button&) {
            alert.kill();
            call(callback, static_cast<int>(index) + 1);
        };
        createOButton(
            ui, block,
            {.text = options.buttons[index], .y = textEnd + 80 + index * buttonPitch, .width = 500, .onpress = answer});
    }
    if (block.height() > room) block.scale(room / block.height());
    ui.createImageRect(alert, {.image = "res/menu/window/crest.png",
                               .x = ui.centerX,
                               .y = ui.centerY - block.height() * block.yScale / 2 - 110,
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
