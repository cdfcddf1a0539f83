/*
 * Builds the two hint plates from one shared panel: a background, then a text block centred
 * vertically on it. An empty booster string selects the wide layout, any other the narrow one with
 * room on the left. The tutorial window puts a still icon there, the powerup window an animated
 * skeleton.
 */
#include "core/gameplay/hintPanels.hpp"

#include "core/cf.hpp"
#include "utils/ui.hpp"

namespace tilepop {
namespace {

constexpr float boosterX = -180;
constexpr float textCentreY = -7;

void addTexts(Ui& ui, Group& panel, const HintOptions& options) {
    const bool besideBooster = !options.b.empty();
    // Beside a booster the text is 350 wide around x = 85, so it runs from -90 to 260 and clears
    // the 120 wide icon, which ends at -120.
    const float room = besideBooster ? 350 : 510;
    const Vec2 topCentre{0.5f, 0};
    Group& block = ui.createGroup(panel, {.x = besideBooster ? 85 : 0});

    float height = 0;
    // An explicit title wins over the booster's name. With neither, height stays 0 and the
    // description starts at the top of the block.
    if (options.title || besideBooster) {
        const std::string title = options.title ? *options.title : ui.LOC("menu.ptitle." + options.b);
        height = ui.createText(block, {.text = title, .size = 48, .color = COLOR::top, .align = topCentre, .w = room})
                     .height();
    }
    height += ui.createMultiText(block, {.text = options.description,
                                         .y = height,
                                         .size = 24,
                                         .font = FONT::pRegular,
                                         .color = COLOR::top,
                                         .align = topCentre,
                                         .w = room})
                  .height();
    // The height is known only once both texts exist, so the block is moved last. A height of 100
    // puts its top at -57 and its bottom at 43, which centres it on -7.
    block.y = textCentreY - height / 2;
}

Group& createPanel(Ui& ui, Group& parent, const HintOptions& options) {
    Group& panel = ui.createGroup(parent, {.x = options.position.x, .y = options.position.y});
    const char* plate = options.b.empty() ? "res/menu/window/wtutorial.png" : "res/menu/window/wtutorial-i.png";
    ui.createImageRect(panel, {.image = plate, .width = 580, .height = 220});
    addTexts(ui, panel, options);
    return panel;
}

}  // namespace

Group& createTutorialWindow(Ui& ui, Group& parent, const HintOptions& options) {
    Group& panel = createPanel(ui, parent, options);
    if (!options.b.empty()) {
        const std::string icon = "res/menu/currency/" + options.b + ".png";
        ui.createImageRect(panel, {.image = icon, .x = boosterX, .y = -10, .width = 120, .height = 120});
    }
    return panel;
}

Group& createPowerupWindow(Ui& ui, Group& parent, const HintOptions& options) {
    Group& panel = createPanel(ui, parent, options);
    // The same string serves as skin and, when no title is given, as the end of the title's text
    // key.
    ui.loadSkeleton(panel, {.dir = "res/skeletons/boosters/tap/",
                            .name = "TapBarBoosters",
                            .x = boosterX,
                            .scale = 0.5,
                            .animation = "loop2",
                            .skin = options.b});
    return panel;
}

}  // namespace tilepop
