/*
 * Lists teams in a scroll view below the panel, and rebuilds the whole list on each call.
 * `showTeams` places the rows, and `addRow` fills one with the emblem, name, member count and
 * button. In a top list the rank takes the start of the name's line, so the name begins further
 * right and gets less room.
 */
#include "scenes/team/teamsPage.hpp"

#include "core/buttonui.hpp"
#include "scenes/team/foreignText.hpp"

namespace tilepop::team {
namespace {

constexpr float listTop = 248;
constexpr float rowStep = 122;
constexpr float textLeft = -205;
constexpr float textRight = 160;
/// The name stands on this line, and the number of members hangs from it.
constexpr float textLine = -4;

}  // namespace

void TeamsPage::showTeams(Listing listing, const std::vector<TeamRecord>& teams, std::optional<Id> own) {
    area_.kill();
    area_ = drawing_.add();
    ScrollView& list = addList(*area_, frame_.width(), listTop, frame_.bottom);
    addShade(*area_, Edge::lower, frame_.bottom, ui_.contentWidth + 60);

    // Rows lie at 65, 187, 309 and so on. Three of them give a scroll length of 431, or 553 for
    // search results, which get one more row of space.
    float y = 65;
    for (const TeamRecord& team : teams) {
        addRow(kit_.panelRow(list.content(), team.id == own, {.pos = {frame_.width() / 2, y}}), listing, team);
        y += rowStep;
    }
    list.scrollLength(listing == Listing::found ? y + rowStep : y);
}

void TeamsPage::addRow(Group& row, Listing listing, const TeamRecord& team) const {
    addPicture(row, "list-panel-icon", {-280, -10});
    kit_.icon(row, team.picture, {-280, -10});

    float nameLeft = textLeft;
    if (listing == Listing::top) {
        // From rank 10 on the name starts 40 right of `textLeft`, before that 25. A quarter of the
        // rank's width hangs to the left of `textLeft`: for rank 12 the limit is 38 / 0.75, about
        // 50.7, of which 38 lie to the right and end 2 short of the name.
        nameLeft = team.rank > 9 ? -165 : -180;
        // The rank grows into the gap beside the emblem, and keeps clear of the name.
        Label& rank = ui_.createText(row, {.text = std::to_string(team.rank) + ".",
                                           .x = textLeft,
                                           .y = textLine - 1,
                                           .size = 36,
                                           .color = COLOR::white.withAlpha(0.5f),
                                           .align = {0.25f, 1},
                                           .w = (nameLeft - textLeft - 2) / 0.75f});
        rank.alpha = 0.75f;
    }
    Label& name =
        ui_.createText(row, {.x = nameLeft, .y = textLine, .size = 40, .color = COLOR::white1, .align = byBottomLeft});
    showName(name, team.name, textRight - nameLeft);
    ui_.createText(row, {.text = fraction(team.count, team.size),
                         .x = textLeft,
                         .y = textLine,
                         .size = 30,
                         .color = rgb(0xFF9600),
                         .align = byTopLeft,
                         .w = textRight - textLeft});
    // The id is copied, as `team` refers into a list that need not outlive the button.
    createTButton(ui_, row,
                  {.text = listing == Listing::top ? "Info" : ui_.LOC("team.btn.info"),
                   .type = "y",
                   .x = 243,
                   .y = -8,
                   .onpress = [this, teamId = team.id](Button&) { kit_.info(teamId); }});
}

}  // namespace tilepop::team
