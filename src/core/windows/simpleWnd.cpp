/*
 * Builds windows that fill the screen, with a picture or a dim layer behind and optional panels
 * along the upper and lower edges. The panel functions also stand alone, as the shop overlay uses
 * the lower one without a `SimpleWnd`. All positions derive from the `Ui` measures, so the panels
 * meet the real screen edges.
 */
#include "core/windows/simpleWnd.hpp"

#include "core/shell.hpp"
#include "core/windows/dim.hpp"

namespace tilepop {
namespace {

/// That of the widest screen.
constexpr float fullWidth = 1024;
constexpr float topPanelHeight = 316;

float screenBottom(const Ui& ui) {
    return ui.screenH - ui.originY;
}

Image& createBackground(Ui& ui, Group& parent, const std::string& image) {
    if (image.empty()) return createBgFade(ui, parent);
    return ui.createImageRect(
        parent, {.image = image, .x = ui.centerX, .y = ui.centerY, .width = fullWidth, .height = ui.contentHeight});
}

}  // namespace

// `content` and the panels are made in the initialisers, with `shell.ui` because `ui_` is bound
// after them. The background comes later and has to be sent to the back, or it would cover them.
SimpleWnd::SimpleWnd(Shell& shell, const SimpleWndOptions& options)
    : Window{shell.backKey},
      content{add<VoGroup>()},
      top{options.top ? &createTopPanel(shell.ui, content) : nullptr},
      bottom{options.bottom ? &createBottomPanel(shell.ui, content) : nullptr},
      shell_{shell},
      ui_{shell.ui} {
    Image& background = createBackground(ui_, *this, options.bg);
    background.toBack();
    swallowTouches(background);
    if (options.backkey) takeBackKey();
}

// The button sits 100 above the lower edge, close to the middle of the 210 high panel. `onpress`
// is invoked without a test for an empty one, so it must hold a function.
Button& SimpleWnd::addButton(const std::string& text, const std::string& type, Callback onpress) {
    return createPButton(ui_, content,
                         {.text = text,
                          .type = type,
                          .x = ui_.centerX,
                          .y = screenBottom(ui_) - 100,
                          .width = 400,
                          .onpress = [onpress = std::move(onpress)](Button&) { onpress(); }});
}

Image& createTopPanel(Ui& ui, Group& parent) {
    const auto addPanel = [&](float y, float anchorY) -> Image& {
        return ui.createImageRect(parent, {.image = "res/menu/window/panel-top.png",
                                           .x = ui.centerX,
                                           .y = y,
                                           .width = fullWidth,
                                           .height = topPanelHeight,
                                           .align = {0.5f, anchorY}});
    };
    // On the tallest screens it ends below the upper edge, and a second one fills the gap.
    if (ui.originY / 2 - topPanelHeight / 4 > ui.originY) addPanel(ui.originY, 0);
    return addPanel(ui.originY / 2, 0.25f);
}

Image& createBottomPanel(Ui& ui, Group& parent) {
    return ui.createImageRect(parent, {.image = "res/menu/window/panel.png",
                                       .x = ui.centerX,
                                       .y = screenBottom(ui),
                                       .width = fullWidth,
                                       .height = 210,
                                       .align = {0.5f, 1}});
}

}  // namespace tilepop
