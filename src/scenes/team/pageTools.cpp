/*
 * Supplies the drawing helpers that the team pages, rows and overlays share, so that they look
 * alike. A piece inherits the tools, hands the shell to their constructor and then calls the
 * helpers with the group to draw into. The helpers are const and keep no state of what they drew:
 * the new nodes belong in the parent that was passed, and some are returned for further changes.
 */
#include "scenes/team/pageTools.hpp"

#include "scenes/team/foreignText.hpp"

#include <fmt/core.h>

namespace tilepop::team {

// The shell and its `ui` are held by reference, so both must outlive every piece built with these
// tools.
PageTools::PageTools(Shell& shell) : shell_{shell}, ui_{shell.ui}, vo_{shell.ui}, kit_{shell}, server_{shell} {}

Image& PageTools::addPicture(Group& parent, std::string_view name, Vec2 pos) const {
    return vo_.image(parent, {.image = fmt::format("res/team/{}.png", name), .pos = pos});
}

VoButton& PageTools::addPictureButton(Group& parent, std::string_view name, Vec2 pos, Callback press) const {
    // Captures the audio and the callback but not `this`, so the click itself does not depend on
    // the tools object. What `press` captured is the caller's concern.
    const auto click = [&audio = ui_.audio, press = std::move(press)](VoButton&) {
        audio.play("menuclick");
        press();
    };
    VoButton& button = vo_.fxbutton(parent, {.pos = pos}, {.press = click});
    addPicture(button, name);
    return button;
}

Label& PageTools::addNote(Group& parent, const Printable& text, Vec2 pos, float room, Vec2 align) const {
    return ui_.createText(parent, {.text = text,
                                   .x = pos.x,
                                   .y = pos.y,
                                   .font = FONT::pRegular,
                                   .color = COLOR::white1,
                                   .align = align,
                                   .w = room});
}

Label& PageTools::addParagraph(Group& parent, const std::string& text, Vec2 corner, float size) const {
    return ui_.createText(parent, {.text = text,
                                   .x = corner.x,
                                   .y = corner.y,
                                   .size = size,
                                   .font = FONT::pRegular,
                                   .align = byTopLeft,
                                   .width = paragraphWidth});
}

Label& PageTools::addLevelBadge(Group& parent, int level, Vec2 pos, float scale) const {
    // The scale sits on the group, so the shield and the number shrink together. At 0.76 the
    // number's room of 44 covers about 33 in the parent.
    Group& badge = vo_.list(parent, {.pos = pos, .scale = {scale, scale}});
    addPicture(badge, "info-level");
    return ui_.createText(badge, {.text = level, .y = -2, .size = 30, .shadow = dropShadow, .w = 44});
}

void PageTools::addHeading(Group& parent, const TeamRecord& team, const std::string& title, float titleRoom,
                           const std::string& members) const {
    // Everything below is placed relative to this line: the title stands on it, and the count is
    // centred 26 below it, at 126 in the parent.
    Group& line = vo_.list(parent, {.pos = {0, 100}});
    addPicture(line, "icon-bg", {-250, 0});
    kit_.icon(line, team.picture, {-250, -3});
    showName(ui_.createText(line, {.x = -170, .size = 40, .shadow = dropShadow, .align = byBottomLeft}), title,
             titleRoom);
    // Centred at -120 and 100 wide, the plate spans -170 to -70. Its left edge thus lines up with
    // the title, and the note starts 10 after its right edge.
    kit_.panelBG(line, "info-count-bg", {100, 40}, {.pos = {-120, 26}});
    ui_.createText(line, {.text = fraction(team.count, team.size), .x = -120, .y = 26, .w = 80});
    addNote(line, members, {-60, 26}, 160, byLeft);
}

ScrollView& PageTools::addList(Group& parent, float width, float top, float bottom) const {
    // The list is placed by its middle, hence the average below. From 176 to 676 it is 500 high
    // with its centre at 426. `bottom` must be greater than `top`.
    auto& list = parent.add<ScrollView>(shell_.engine, ScrollOptions{.size = {width, bottom - top}});
    list.y = (top + bottom) / 2;
    return list;
}

void PageTools::addShade(Group& parent, Edge edge, float y, float width) const {
    // One picture serves both edges. It hangs from `y` by its top, and the negative scale flips it
    // about that line, so a lower shade reaches upwards from `y`.
    vo_.image3x1(parent, {.image = "res/team/scroll-fade-h.png",
                          .pos = {0, y},
                          .width = width,
                          .side = 0.5,
                          .align = byTop,
                          .scale = {1, edge == Edge::upper ? 1 : -1}});
}

std::string PageTools::fraction(std::int64_t part, std::int64_t whole) {
    return fmt::format("{}/{}", part, whole);
}

}  // namespace tilepop::team
