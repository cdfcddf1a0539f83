/*
 * Fills the card of a team and carries out the step that the player can take on it. The parts are
 * laid out downwards, and the height of the description pushes down what follows it. A full card
 * with a member list also gets a roster, which for the owner begins with two tool rows and offers
 * to remove members. Joining goes straight to the server, while cancelling and leaving ask first;
 * an answer closes the card and shows its status.
 */
#include "scenes/team/info.hpp"

#include "core/buttonui.hpp"

#include <cmath>

namespace tilepop::team {
namespace {

constexpr float toolHeight = 105;

/// What a player can do about a team.
struct Action {
    Step step;
    const char* captionKey;
    const char* type;
    float width;
    const char* questionKey = nullptr;
};

// Any relation but none and candidate means that the player belongs to the team, so leaving is
// what remains. An action without a question is taken without asking.
Action actionOf(Relation relation) {
    switch (relation) {
        case Relation::none: return {Step::join, "team.btn.join", "b", 150};
        case Relation::candidate: return {Step::cancel, "team.btn.cancel", "r", 250, "team.cancel.d"};
        default: return {Step::leave, "team.btn.leave", "r", 150, "team.leave.d"};
    }
}

}  // namespace

void CardScene::dismiss() {
    ui_.audio.play("close");
    close();
}

void CardScene::fill(const TeamView& view) {
    const TeamRecord& team = *view.team;
    // The description is set first, since a short card's height depends on it.
    Label& description = addParagraph(*main_, team.info.value_or(""), {-310, 168}, 26);
    // A description 52.4 high gives a band of 62: a short card is then 462 high, with its
    // statistics at 292 and its button at 391. Without a description the band is 0.
    const float band = team.info ? std::floor(description.height() + 10) : 0;
    const bool listed = view.list && params_.type == CardType::full;

    Group& window = newWindow(listed ? std::nullopt : std::optional{400 + band});
    // The paragraph was put into main_ to be measured before there was a window, and moves into it
    // now.
    window.insert(description);
    addHeading(window, team, team.name, 415, "members");
    addStatistics(vo_.list(window, {.pos = {0, 230 + band}}), team);
    addAction(window, view.me.status, 329 + band);
    if (listed) fillRoster(addRoster(window, 370 + band), view);
}

void CardScene::addStatistics(Group& plate, const TeamRecord& team) const {
    kit_.panelBG(plate, "info-bg", {620, 116});
    const auto addLine = [&](const char* key, int value, float lineY, float size) {
        addNote(plate, ui_.LOC(key), {-285, lineY}, 225, byLeft);
        ui_.createText(
            plate,
            {.text = value, .x = -45, .y = lineY, .size = size, .color = rgb(0xF8CF47), .align = byLeft, .w = 160});
    };
    addLine("team.wins", team.wins, -29, 36);
    addLine("team.helps", team.helps, 4, 26);
    addLine("team.level", team.score, 33, 26);
    addLevelBadge(plate, team.level, {170, 0});
    addPicture(plate, team.closed ? "info-lock-on" : "info-lock-off", {256, 0});
}

void CardScene::addAction(Group& window, Relation relation, float buttonY) {
    const Action action = actionOf(relation);
    // The action is copied into the handlers, which outlive this method.
    const auto press = [this, action](Button&) {
        if (!action.questionKey) return take(action.step);
        confirm({ui_.LOC("menu.continue") + "?", ui_.LOC(action.questionKey)}, [this, action] { take(action.step); });
    };
    createTButton(ui_, window,
                  {.text = ui_.LOC(action.captionKey),
                   .type = action.type,
                   .y = buttonY,
                   .width = action.width,
                   .onpress = press});
}

void CardScene::fillRoster(ScrollView& roster, const TeamView& view) {
    constexpr int longestShown = 25;
    // Members who do not own the team count as visitors here: they get neither the tools nor a
    // callback that adds buttons to rows.
    if (!view.ownedByMe()) return addMembers(roster, 60, view, RowKind::visitor, longestShown, {});

    // An overlay that opens takes this one's place.
    float rowY = 70;
    // The tools stand at 70 and 195, and the members begin at 310.
    addTool(roster, rowY, ui_.LOC("team.edit.d"), "Edit", "y", [this] { kit_.create(); });
    rowY += toolHeight + 20;
    addTool(roster, rowY, ui_.LOC("team.review.d", {{"n", view.team->requests}}), "Review", "b",
            [this] { kit_.review(params_.id); });
    rowY += toolHeight + 10;
    // Adds the remove button to a member's row. The press goes through command with a question, so
    // that a slip of the finger does not remove anyone.
    addMembers(roster, rowY, view, RowKind::owner, longestShown, [this](Group& row, Id player) {
        addPictureButton(row, "info-clear", {MemberRow::buttonX, 0}, [this, player] {
            command(Command::remove, player, {ui_.LOC("team.askremove.c"), ui_.LOC("team.askremove.d")});
        });
    });
}

void CardScene::addTool(ScrollView& roster, float rowY, const std::string& text, const char* caption, const char* type,
                        Callback open) {
    Group& row = kit_.panelInfo(roster.content(), "a", 630, {.pos = {roster.size.x / 2, rowY}});
    addPicture(row, "tab-edit", {-262, 0});
    ui_.createMultiText(row, {.text = text, .x = -215, .size = 26, .align = byLeft, .w = 345, .spacing = 30});
    // The callback is moved into the handler, so the button keeps it after this method has
    // returned.
    const auto press = [open = std::move(open)](Button&) { open(); };
    createTButton(ui_, row, {.text = caption, .type = type, .x = 222, .width = 150, .onpress = press});
}

void CardScene::take(Step step) {
    loading_.start();
    // Guarded by main_, since it touches the card: it is dropped when the card has gone before the
    // answer.
    const Done<Outcome> show = main_->guard([this](const std::optional<Outcome>& outcome) {
        loading_.stop();
        // Without an answer the card stays open, and the player can try again.
        if (!outcome) return;
        close();
        kit_.status(outcome->status);
    });
    // The tab follows a change of team even when the card is gone by then.
    server_.take(step, params_.id, shell_, [kit = kit_, step, show](const std::optional<Outcome>& outcome) {
        show(outcome);
        // Withdrawing a request changes no membership, so the tab stays as it is; so it does after
        // a refusal.
        if (outcome && outcome->ok() && step != Step::cancel) kit.tab(Tab::team);
    });
}

}  // namespace tilepop::team
