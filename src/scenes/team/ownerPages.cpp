/*
 * Shows lists of players in which the buttons of a row send the owner's decisions to the server.
 * Each scene gets its view in `fill` and gives `showList` a function that adds the buttons to a
 * row. Closing also asks the team screen to rebuild its current tab, so that it can show what was
 * changed.
 */
#include "scenes/team/ownerPages.hpp"

namespace tilepop::team {

void OwnerPage::dismiss() {
    close();
    shell_.engine.events.send(TabRequest{});
}

void OwnerPage::showList(const std::string& title, const TeamView& view, RowKind kind,
                         const std::function<void(Group& row, Id player)>& equip) {
    constexpr int longestShown = 12;
    Group& window = newWindow();
    addHeading(window, *view.team, title, 415, "members");
    addMembers(addRoster(window, 176), 60, view, kind, longestShown, equip);
}

void ReviewScene::dismiss() {
    ui_.audio.play("close");
    OwnerPage::dismiss();
}

void ReviewScene::fill(const TeamView& view) {
    // Keeps a copy of the view, because the answer arrives after `fill` has returned.
    const auto show = [this, view](const Outcome& requests) {
        // Worked out once for the whole list: a team of 29/30 can accept, one of 30/30 cannot.
        const bool hasRoom = view.team->count < view.team->size;
        // The heading still describes the team, while the rows come from the answer: the players
        // who ask, not the members.
        showList("Review Team Requests", {.team = view.team, .me = view.me, .list = requests.list}, RowKind::candidate,
                 [this, hasRoom](Group& row, Id player) { equip(row, player, hasRoom); });
    };
    kit_.adminCMD(Command::requests, params_.id, std::nullopt, *main_, show, &loading_);
}

void ReviewScene::equip(Group& row, Id player, bool hasRoom) {
    // For a full team the press only shows a status message, and no command is sent.
    const auto accept = [this, player, hasRoom](VoButton&) {
        ui_.audio.play("menuclick");
        if (hasRoom) return command(Command::accept, player, {"Accept?", "You will add this\nplayer to the team."});
        kit_.status("youfull");
    };
    // Stands at -280, about where other kinds of row show the rank, which the candidate kind
    // leaves out.
    VoButton& plus = vo_.fxbutton(row, {.pos = {-MemberRow::buttonX, 0}}, {.press = accept});
    vo_.image(plus, {.image = "res/menu/common/btn-plus.png", .size = Vec2{64, 64}});
    addPictureButton(row, "info-clear", {MemberRow::buttonX, 0}, [this, player] {
        command(Command::decline, player, {"Decline?", "You will decline player\nrequest to join the team."});
    });
}

void ManageScene::fill(const TeamView& view) {
    // Unlike the requests, the members are already in the view, so no further call is needed.
    showList("Manage Team Members", view, RowKind::owner, [this](Group& row, Id player) {
        addPictureButton(row, "info-clear", {MemberRow::buttonX, 0}, [this, player] {
            command(Command::remove, player, {"Remove?", "You will remove\nplayer from the team."});
        });
    });
}

}  // namespace tilepop::team
