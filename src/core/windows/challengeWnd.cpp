/*
 * Builds the frame of a tournament's board and the rows that fill it. The window's constructor
 * makes the info group, the icon inside it and the button, then writes the name and description
 * from locale keys that end in the tournament's type. A row places everything around its own
 * origin, and draws the prize and the collected amount through the same right-aligned helper.
 */
#include "core/windows/challengeWnd.hpp"

#include "core/shell.hpp"
#include "core/widgets/boosterTile.hpp"
#include "utils/vo.hpp"

#include <fmt/core.h>

namespace tilepop {
namespace {

// A custom maker receives the same place as the plain icon and must return the icon that it made,
// since the window keeps a reference to it.
EventIcon& createIcon(Shell& shell, Group& parent, const ChallengeWndOptions& options) {
    const EventIconOptions icon{.type = options.type, .x = -250, .y = 110};
    return options.event ? options.event(parent, icon) : parent.add<EventIcon>(shell, icon);
}

// The text ends at `right`, so longer numbers grow to the left. With 320 and a room of 62 it has
// the space from 258 to 320.
void addAmount(Ui& ui, Group& row, int amount, float right, float room) {
    ui.createText(row, {.text = amount,
                        .x = right,
                        .y = -5,
                        .size = 36,
                        .shadow = Shadow{0, 2, COLOR::shadow1},
                        .align = {1, 0.5f},
                        .w = room});
}

// Goes before ".png" in the names of the plates: the player's own row uses "t-line-i.png", the
// others "t-line.png".
std::string_view ownMark(bool iam) {
    return iam ? "-i" : "";
}

}  // namespace

// Members are initialised in the order of their declaration, so info has to be declared before
// event, whose icon is made inside it.
ChallengeWnd::ChallengeWnd(Shell& shell, const ChallengeWndOptions& options)
    : SimpleWnd{shell, {.top = true, .bottom = true}},
      info{Vo{ui_}.group(*this, {.pos = {ui_.centerX - 20, top->y + 110}, .align = Vec2{0.5f, 0.5f}})},
      event{createIcon(shell, info, options)},
      btn{addButton(options.btext.empty() ? ui_.LOC("menu.close") : options.btext, options.btype,
                    [this, onpress = options.onpress] {
                        // The lambda holds its own copy of onpress, because the options are only
                        // borrowed for the length of the constructor.
                        close();
                        call(onpress, btn);
                    })} {
    ui_.createMultiText(info, {.text = ui_.LOC("ch.n." + options.type),
                               .x = -130,
                               .y = 70,
                               .size = 36,
                               .font = FONT::coiny,
                               .align = {0, 0.5f},
                               .w = 460});
    ui_.createMultiText(info, {.text = ui_.LOC("ch.d." + options.type),
                               .x = -120,
                               .y = 100,
                               .size = 28,
                               .font = FONT::pRegular,
                               .color = COLOR::white1,
                               .align = {0, 0},
                               .w = 450});
}

// Both names start at -190 and have a width of 198, so they end by 8, short of the prize pad,
// whose left edge is at 100 - 130 / 2 = 35.
ChallengeLine::ChallengeLine(Ui& ui, const ChallengeLineOptions& options)
    : name{ui.createText(*this, {.text = options.name,
                                 .x = -190,
                                 .y = -18,
                                 .size = 32,
                                 .color = options.iam ? COLOR::white1 : COLOR::brown,
                                 .align = {0, 0.5f},
                                 .w = nameRoom})},
      team{ui.createText(*this, {.text = options.team,
                                 .x = -190,
                                 .y = 10,
                                 .font = FONT::pRegular,
                                 .color = COLOR::orange,
                                 .align = {0, 0.5f},
                                 .w = nameRoom})} {
    position({options.x, options.y});
    const std::string plate = fmt::format("res/menu/window/t-line{}.png", ownMark(options.iam));
    // The two names already exist from the initialiser list, so the plate has to go to the back or
    // it would cover them.
    ui.createImageRect(*this, {.image = plate, .width = 720, .height = 120}).toBack();

    // The type "team" is drawn with the star's icon; other types name their icon themselves.
    const std::string collected = currencyIcon(options.type == "team" ? "star" : options.type);
    ui.createImageRect(*this, {.image = collected, .x = 220, .y = -8, .width = 90, .height = 90});
    if (options.icon) {
        // The panel and the emblem share one scaled group, so they shrink together. The panel is
        // made first and lies beneath the emblem.
        Group& badge = ui.createGroup(*this, {.x = -233, .y = -9, .xScale = 0.67, .yScale = 0.67});
        Vo{ui}.image(badge, {.image = "res/team/list-panel-icon.png"});
        options.icon(badge);
    }
    ui.createText(*this, {.text = options.pos, .x = -305, .y = -6, .size = 32, .w = 60});
    if (options.prize) addPrize(ui, options.prize->first, options.prize->second, options.iam);
    addAmount(ui, *this, options.collected, 320, 62);
}

void ChallengeLine::addPrize(Ui& ui, const std::string& kind, int amount, bool iam) {
    if (kind == "chest") {  // Its amount only says which chest it is.
        ui.createImageRect(*this, {.image = currencyIcon(kind), .x = 92, .y = -9, .width = 100, .height = 100});
        return;
    }
    const bool currency = kind == "gold" || kind == "heart";
    // Gold on the player's own row gives "t-pad-i.png", while a kind that is not a currency gives
    // "t-pad1.png" on another row.
    const std::string pad = fmt::format("res/menu/window/t-pad{}{}.png", currency ? "" : "1", ownMark(iam));
    ui.createImageRect(*this, {.image = pad, .x = 100, .y = -8, .width = 130, .height = 54});

    const Vec2 at = currency ? Vec2{50, -13} : Vec2{65, -9};
    const float side = currency ? 80 : 90;
    ui.createImageRect(*this, {.image = currencyIcon(kind), .x = at.x, .y = at.y, .width = side, .height = side});
    // The number ends 15 inside the right edge of the pad, which is at 100 + 130 / 2 = 165.
    addAmount(ui, *this, amount, 150, 62);
}

}  // namespace tilepop
