#include "core/widgets/episodeImage.hpp"

#include "core/menu/topui.hpp"
#include "utils/ui.hpp"

#include <fmt/core.h>

namespace tilepop {
namespace {

constexpr float artAspect = 2048.f / 2668;

/// The bars hide the top and the bottom, so on a narrow screen the art shrinks to show more of its sides.
Vec2 artSize(const Ui& ui) {
    const Vec2 full{ui.contentHeight * artAspect, ui.contentHeight};
    const float cutOff = std::max((full.x - ui.contentWidth) / full.x, 0.f);
    return full * (1 - 0.6f * cutOff);
}

/// The art is as colourful as the cubes, and has to stand back behind them.
void addVeil(Ui& ui, Group& art) {
    ui.createImageRect(art, {.image = "res/0.png", .width = ui.FS.x, .height = ui.FS.y}).fill =
        Color::bytes(44, 24, 96, 72);
}

}  // namespace

Group& getEpisodeImage(Ui& ui, Group& parent, int episode, Backdrop backdrop) {
    Group& art = ui.createGroup(parent, {.x = ui.centerX, .y = ui.centerY});
    const std::string path = fmt::format("res/art/{}.jpg", episode);
    const Vec2 size = artSize(ui);
    ui.createImageRect(art, {.image = ui.hasImage(path) ? path : "res/nil.png", .width = size.x, .height = size.y});

    const bool inLevel = backdrop == Backdrop::level;
    if (inLevel) addVeil(ui, art);

    const BarLines bars{ui};
    ui.createImageRect(art, {.image = "res/v.png",
                             .y = inLevel ? 20 : -30,
                             .width = ui.contentWidth,
                             .height = bars.bottom - bars.top - (inLevel ? 300 : 380),
                             .alpha = 0.5});
    return art;
}

}  // namespace tilepop
