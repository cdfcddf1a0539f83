/*
 * Lays out a tournament's rows in a scroll view and keeps the player's own row in sight. The
 * constructor builds the list and a pinned strip, then sends the board's rows through `addRow`,
 * the player's own one twice: into the list and onto the strip. From then on `checkPinned` runs at
 * every update and shows one of the two, depending on the scroll position. A long pull ends in
 * `pulled`, which stops the pinning and runs the callback.
 */
#include "scenes/tour/board.hpp"

#include "core/shell.hpp"
#include "core/windows/challengeWnd.hpp"
#include "engine/widgets/scrollView.hpp"
#include "scenes/team/base.hpp"
#include "scenes/team/foreignText.hpp"
#include "umbo/utf8.hpp"

namespace tilepop::tour {
namespace {

constexpr float listWidth = 800;
constexpr float firstRow = 75;
constexpr float rowStep = 120;
constexpr float pullToRefresh = 200;
constexpr NameOptions nameOptions{.maxlen = 17};

/// The name that the board itself gives a player.
std::string nameOn(const TourBoard::Row& row, const Locales& LOC) {
    const std::string name = row.name.value_or(LOC("menu.player") + " " + row.uid);
    return name.size() > team::longestName ? umbo::utf8::sub(name, 1, team::longestName) + ".." : name;
}

}  // namespace

struct Leaderboard::Names {
    NameLookup players;
    NameLookup teams;
};

Leaderboard::Leaderboard(Shell& shell, const TourBoard& board, Phase phase, Callback onPull)
    : shell_{shell},
      ui_{shell.ui},
      onPull_{std::move(onPull)},
      top_{239 - ui_.AS.margin.top},
      bottom_{ui_.AS.bottom - 210 + ui_.AS.margin.bottom} {
    const auto listener = [this](const ScrollEvent& event) {
        if (event.limitReached && event.direction == ScrollDirection::down) pulled();
    };
    list_ = &add<ScrollView>(shell.engine, ScrollOptions{.size = {listWidth, bottom_ - top_}, .listener = listener});
    list_->position({ui_.AS.cx, (top_ + bottom_) / 2});
    // Has to come before the loop, which adds the player's copy to `pinned_`.
    addPinned(phase);

    Names names{shell.data.QNames(nameOptions), shell.data.QTNames(nameOptions)};
    // Three rows sit at 75, 195 and 315, and `rowY` leaves the loop at 435, which becomes the
    // scroll length.
    float rowY = firstRow;
    for (const TourBoard::Row& row : board.list) {
        ChallengeLine& line = addRow(list_->content(), {listWidth / 2, rowY}, board, row, names);
        if (row.uid == board.uid) {
            ownRow_ = &line;
            addRow(*pinned_, {0, 10}, board, row, names);
        }
        rowY += rowStep;
    }
    names.players.start();
    names.teams.start();
    list_->scrollLength(rowY);

    checkPinned();
    onUpdate = [this](Seconds) { checkPinned(); };
}

ChallengeLine& Leaderboard::addRow(Group& parent, Vec2 at, const TourBoard& board, const TourBoard::Row& row,
                                   Names& names) {
    const VTeam kit{shell_};
    ChallengeLineOptions options{
        .type = board.value, .x = at.x, .y = at.y, .iam = row.uid == board.uid, .pos = row.n, .collected = row.value};
    // The callback holds the local `kit` by reference, so it may run only until `addRow` returns.
    if (const auto picture = row.icon.text()) {
        options.icon = [&kit, picture](Group& badge) { kit.icon(badge, *picture); };
    }
    if (const Amounts prizes = row.prize.flat(); !prizes.empty()) options.prize = *prizes.begin();

    auto& line = parent.add<ChallengeLine>(ui_, options);
    constexpr float room = ChallengeLine::nameRoom;
    // The board's own texts go in first; a row without a uid or a team asks for no lookup and
    // keeps them.
    team::showName(line.name, nameOn(row, ui_.LOC), room);
    team::showName(line.team, row.tname.value_or(ui_.LOC("team.noteam")), room);
    if (!row.uid.empty()) team::showName(line.name, names.players, row.uid, room);
    if (row.team) team::showName(line.team, names.teams, *row.team, room);
    return line;
}

void Leaderboard::addPinned(Phase phase) {
    const bool running = phase == Phase::running;
    pinned_ = &ui_.createGroup(*this, {.x = ui_.AS.cx});
    pinnedShade_ = &ui_.createImageRect(*pinned_, {.image = "res/menu/window/iam-bg.png",
                                                   .width = ui_.AS.width + 2 * ui_.AS.margin.left,
                                                   .height = rowStep,
                                                   .alpha = running ? 0.5 : 1,
                                                   .blend = running ? Blend::multiply : Blend::normal});
}

void Leaderboard::checkPinned() {
    pinned_->visible = false;
    if (!ownRow_) return;
    // The row's place measured from the top of the view. With the content at -300, a row at 315
    // gives 15, which is less than 68, so the copy goes to the top edge.
    const float inView = list_->contentPosition() + ownRow_->y;
    const bool above = inView < 68;
    const bool below = inView > list_->size.y - 50;
    pinned_->visible = above || below;
    pinned_->y = above ? top_ + 58 : bottom_ - 60;
    pinnedShade_->rotation = above ? 180 : 0;
    ownRow_->visible = !pinned_->visible;
}

// A pull of exactly 200 is not enough. Clearing `ownRow_` also ends the pinning for good, because
// only the constructor sets it and `checkPinned` hides the strip without it.
void Leaderboard::pulled() {
    if (!onPull_ || list_->contentPosition() <= pullToRefresh) return;
    ui_.log.px("tour.list").debug("scroll-->refresh", list_->contentPosition());
    // The row itself shows again, in case the new board never comes.
    if (Node* row = std::exchange(ownRow_, nullptr)) row->visible = true;
    call(onPull_);
}

}  // namespace tilepop::tour
