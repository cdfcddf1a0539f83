/*
 * Draws a team window at once and fills it when the server answers. `willShow` stores the params
 * and builds the empty window; `activate` asks for the team and passes it to the subclass's
 * `fill`. A command goes through `confirm` and the server back to `activate`, so its effect shows
 * as a fresh load and not as an edit of the old rows.
 */
#include "scenes/team/sheet.hpp"

#include "core/windows/smallWnd.hpp"

namespace tilepop::team {
namespace {

constexpr float windowInset = 20;
constexpr float rosterWidth = 660;

}  // namespace

// The spinner belongs to `main_` and not to `drawing_`, so `newWindow` can clear the drawing
// without removing it.
Sheet::Sheet(Shell& shell) : Overlay{shell}, drawing_{main_->add()}, loading_{kit_.loading(*main_, ui_.AS.cc)} {}

void Sheet::willShow(const SceneParams& params) {
    params_ = params.as<OverlayParams>();
    newWindow();
}

void Sheet::activate() {
    loading_.start();
    server_.teamInfo(params_.id, *main_, [this](const std::optional<TeamView>& view) {
        loading_.stop();
        // A failed request leaves the window with its close button, while an answer without a team
        // closes the sheet.
        if (!view) return;
        if (!view->team) return close();
        fill(*view);
    });
}

Group& Sheet::newWindow(std::optional<float> shortHeight) {
    drawing_.clear();
    const float top = shortHeight ? ui_.AS.cy - 388 - ui_.AS.margin.top : ui_.AS.top + 40;
    Group& window = vo_.list(drawing_, {.pos = {ui_.AS.cx, top}});
    kit_.panelBG(window, "window", {680, shortHeight.value_or(tallHeight()) - 2 * windowInset},
                 {.pos = {0, windowInset}, .align = byTop});

    VoButton& cross = vo_.fxbutton(window, {.pos = {298, 62}}, {.press = [this](VoButton&) { dismiss(); }});
    vo_.irect(cross, {.size = Vec2{100, 100}});  // A finger needs more room than the picture takes.
    for (const char* image : {"res/menu/window/close-btn-bg.png", "res/menu/window/close-btn.png"}) {
        vo_.image(cross, {.image = image, .scale = {0.5f, 0.5f}});
    }
    return window;
}

ScrollView& Sheet::addRoster(Group& window, float top) {
    // With an `AS.height` of 1000 a tall window measures 920, its panel reaches from 20 to 900,
    // and the roster ends at 880, one inset above the panel's foot.
    const float bottom = tallHeight() - 2 * windowInset;
    kit_.panelBG(window, "scroll-bg", {rosterWidth, bottom - top}, {.pos = {0, top}, .align = byTop});
    ScrollView& roster = addList(window, rosterWidth, top, bottom);
    addShade(window, Edge::upper, top, rosterWidth);
    addShade(window, Edge::lower, bottom, rosterWidth);
    return roster;
}

void Sheet::addMembers(ScrollView& roster, float rowY, const TeamView& view, RowKind kind, int longestShown,
                       const std::function<void(Group& row, Id player)>& equip) {
    NameLookup names = shell_.data.QNames({.maxlen = longestShown});
    for (const Member& member : view.list.value_or(Members{})) {
        auto& row = roster.content().add<MemberRow>(shell_, kind, member, view, names);
        row.position({rosterWidth / 2, rowY});
        if (!view.isMe(member.uid)) call(equip, row, member.uid);
        rowY += MemberRow::step;
    }
    // `rowY` now lies one step below the last row, or where it began when there are no members.
    roster.scrollLength(rowY);
    // Started last, once the rows have been handed the lookup.
    names.start();
}

void Sheet::confirm(const Question& question, Callback then) {
    const auto answered = [then = std::move(then)](OfferResult yes, ModalWnd&) {
        // Any answer but yes drops the action.
        if (yes) then();
    };
    createSmallWnd(shell_, *main_,
                   {.type = Offer::cancel,
                    .caption = question.caption,
                    .description = question.description,
                    .button = ui_.LOC("menu.yes"),
                    .onclose = main_->guard(answered)});
}

void Sheet::command(Command what, Id player, const Question& question) {
    const auto answered = [this](const Outcome& outcome) {
        if (outcome.ok()) return activate();
        kit_.status(outcome.status);
    };
    confirm(question,
            [this, what, player, answered] { kit_.adminCMD(what, params_.id, player, *main_, answered, &loading_); });
}

}  // namespace tilepop::team
