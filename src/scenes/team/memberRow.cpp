/*
 * Draws one row of a player list from a table of layouts, one for each kind of list. The
 * constructor places plate, rank, leader mark, name, hearts and level around the row's middle, and
 * the name gets the room that is left before the heart.
 */
#include "scenes/team/memberRow.hpp"

#include "scenes/team/foreignText.hpp"

namespace tilepop::team {
namespace {

constexpr float nameLeft = -230;
constexpr float leaderMarkRoom = 30;

}  // namespace

struct MemberRow::Style {
    float width;
    float helpsX;
    float levelX;
    std::optional<float> rankX;
    const char* firstBadge = nullptr;  ///< Under the best rank.
    const char* ownBadge = nullptr;    ///< Under the player's.
    const char* plate = "list-row";
    const char* ownPlate = "list-row-iam";

    /// By `RowKind`.
    static const Style all[4];
};

// Indexed by the number of the `RowKind`, so the order must follow that enum, and a new kind needs
// its entry at the same place. The third entry has no `rankX`, which leaves out the rank and frees
// the left end for a button.
const MemberRow::Style MemberRow::Style::all[] = {
    {.width = 620,
     .helpsX = 190,
     .levelX = 268,
     .rankX = -270,
     .firstBadge = "list-top",
     .plate = "info-row",
     .ownPlate = "info-row"},
    {.width = 640, .helpsX = 140, .levelX = 215, .rankX = -275},
    {.width = 640, .helpsX = 140, .levelX = 215},
    {.width = 680, .helpsX = 80, .levelX = 170, .rankX = -290, .firstBadge = "list-top", .ownBadge = "my-pos-bg"},
};

MemberRow::MemberRow(Shell& shell, RowKind kind, const Member& member, const TeamView& view, NameLookup& names)
    : PageTools{shell} {
    const Style& style = Style::all[static_cast<int>(kind)];
    const bool own = view.isMe(member.uid);
    kit_.panelBG(*this, own ? style.ownPlate : style.plate, {style.width, 70});
    if (style.rankX) addRank(style, member.rank, own);

    const bool leads = view.isOwner(member.uid);
    if (leads) addPicture(*this, "list-leader", {nameLeft + 8, -2});
    const float heartX = style.helpsX - 44;
    Label& name = ui_.createText(
        *this, {.x = nameLeft + (leads ? leaderMarkRoom : 0), .size = 30, .align = byLeft, .id = "name"});
    // The name may reach to 26 before the heart's centre. In the wide list the heart is at 80 - 44
    // = 36, which leaves 36 - 26 + 230 = 240, or 210 behind a leader mark.
    showName(name, names, std::to_string(member.uid), heartX - 26 - name.x);

    addPicture(*this, "info-heart-on", {heartX, 0});
    ui_.createText(*this, {.text = member.helps, .x = style.helpsX, .size = 28, .color = rgb(0xEB4444), .w = 52});
    addLevelBadge(*this, member.level, {style.levelX, 0}, 0.76f);
}

// Needs a style with `rankX`, which the constructor checks before the call.
void MemberRow::addRank(const Style& style, int rank, bool own) {
    // The best rank wins over the player's own: in the wide list the player gets `list-top` at
    // rank 1 and `my-pos-bg` at rank 5. Kinds without these badges show the bare number.
    const char* badge = rank <= 1 ? style.firstBadge : own ? style.ownBadge : nullptr;
    if (badge) addPicture(*this, badge, {*style.rankX, 0});
    ui_.createText(*this, {.text = rank, .x = *style.rankX, .size = 26, .w = 40});
}

}  // namespace tilepop::team
