/*
 * Draws the lines through which team members exchange hearts, and handles their buttons. Help that
 * the player received comes first, then the members who still need some; both kinds are built by
 * the same methods from a Look. A press disables its button and asks the server. The answer first
 * credits the reward, whatever has become of the page, and then reaches a guarded method that
 * changes the line and the host's view.
 */
#include "scenes/team/help.hpp"

#include "core/buttonui.hpp"
#include "core/widgets/fillEffect.hpp"
#include "scenes/team/foreignText.hpp"

#include <algorithm>

namespace tilepop::team {
namespace {

constexpr float firstLine = 70;
constexpr float lineStep = 120;
constexpr float textLeft = -235;
constexpr float actionX = 245;

bool hasHelped(const HelpRequest& request, const TeamView& view) {
    // Entries are player ids whose sign tells whether the heart was claimed, so it is dropped for
    // the comparison. In {12, -7}, the help of 12 waits to be claimed and that of 7 is claimed,
    // yet both have helped.
    return std::any_of(request.begin(), request.end(), [&view](Id entry) { return view.isMe(std::abs(entry)); });
}

// A sending can be accepted without counting as help; it then brings neither a reward nor another
// heart.
bool counted(const std::optional<Outcome>& sending) {
    return sending && sending->ok() && sending->helps;
}

}  // namespace

struct HelpLines::Look {
    const char* plate;
    const char* picture;
    const char* text;
    // Asking lines have less room because their hearts begin at x 40: a name from -235 with a room
    // of 250 ends at 15.
    float nameRoom;
    const char* buttonType;
    const char* buttonKey;
    const char* doneKey;

    static const Look received;
    static const Look asking;
};

const HelpLines::Look HelpLines::Look::received{"a", "info-heart-plus", "sent you help", 390,
                                                "b", "menu.claim",      "menu.claimed"};
const HelpLines::Look HelpLines::Look::asking{"b", "info-heart-help", "Needs your help", 250,
                                              "y", "team.help",       "team.helped"};

HelpLines::HelpLines(Shell& shell, HelpHost host) : PageTools{shell}, host_{std::move(host)} {
    const std::optional<HelpRequest>& own = host_.view.me.help;
    if (own) addReceived(*own);
    // Two received lines stand at 70 and 190, and the asking ones then start at 90 + 240 = 330.
    // The 20 beyond the usual step make room for the dots at 262.
    addAsking(own ? 90 + lineStep * static_cast<float>(own->size()) : firstLine, own && !own->empty());
}

void HelpLines::addReceived(const HelpRequest& request) {
    NameLookup names = shell_.data.QNames({.maxlen = 20});
    float lineY = firstLine;
    for (const Id entry : request) {
        Group& line = addLine(Look::received, lineY, names, std::abs(entry));
        if (entry > 0) {
            addButton(line, Look::received, [this, entry](Button& button) { claim(button, entry); });
        } else {
            addDone(line, Look::received);
        }
        lineY += lineStep;
    }
    // Started after the loop, when the labels of all lines have been registered.
    names.start();
}

void HelpLines::addAsking(float top, bool divided) {
    TeamView& view = host_.view;
    if (!view.list) return;
    NameLookup names = shell_.data.QNames({.maxlen = 15});
    float lineY = top;
    for (Member& member : *view.list) {
        // Passes over members without a request, requests that are already full, and the player's
        // own.
        if (!member.help || member.help->size() >= mostHelps || view.isMe(member.uid)) continue;
        Group& line = addLine(Look::asking, lineY, names, member.uid);
        showHearts(line, member.help->size());
        if (hasHelped(*member.help, view)) {
            addDone(line, Look::asking);
        } else {
            // The handler keeps a reference into the view's list, so the list must not be replaced
            // or resized while this line stands.
            addButton(line, Look::asking, [this, &member](Button& button) { send(button, member); });
        }
        lineY += lineStep;
    }
    names.start();

    // The dots divide two groups, so they are left out when either has no line.
    if (!divided || lineY == top) return;
    for (const int dotX : {-20, 0, 20}) addPicture(*this, "list-dot-div", {dotX, top - 68});
}

Group& HelpLines::addLine(const Look& look, float lineY, NameLookup& names, Id player) {
    Group& line = kit_.panelInfo(*this, look.plate, 680, {.pos = {0, lineY}});
    addPicture(line, look.picture, {-285, 0});
    Label& name = ui_.createText(line, {.x = textLeft, .y = -16, .size = 40, .shadow = dropShadow, .align = byLeft});
    showName(name, names, std::to_string(player), look.nameRoom);
    addNote(line, look.text, {textLeft, 22}, look.nameRoom, byLeft);
    return line;
}

void HelpLines::addButton(Group& line, const Look& look, std::function<void(Button&)> press) const {
    createTButton(ui_, line,
                  {.text = ui_.LOC(look.buttonKey),
                   .type = look.buttonType,
                   .x = actionX,
                   .width = 150,
                   .onpress = std::move(press)});
}

void HelpLines::addDone(Group& line, const Look& look) const {
    ui_.createText(line, {.text = ui_.LOC(look.doneKey), .x = actionX, .size = 28, .color = COLOR::white1, .w = 150});
}

void HelpLines::showHearts(Group& line, std::size_t count) const {
    // The row is found by its id and replaced, which lets sent call this again with a higher
    // count.
    Handle<Node>{line.find("hearts")}.kill();
    Group& hearts = vo_.list(line, {.id = "hearts"});
    for (std::size_t place = 0; place < mostHelps; ++place) {
        addPicture(hearts, place < count ? "info-heart-on" : "info-heart-off", {40 + 30 * place, 5});
    }
}

void HelpLines::claim(Button& button, Id sender) {
    const HeartsRecord hearts = shell_.data.hearts();
    // With full hearts nothing is sent, and the help stays there to be claimed later.
    if (hearts.v == hearts.max) return host_.onHeartsFull();

    button.enabled(false);
    host_.loading.start();
    const Done<Outcome> draw = host_.replies.guard([this, &button](const auto& outcome) { claimed(button, outcome); });
    // The position is taken at the press, since the button may be gone when the answer comes.
    // Crediting happens outside the guarded callback, so leaving the page does not lose the
    // reward.
    server_.claimHelp(sender, shell_, [&shell = shell_, from = button.localToContent(), draw](const auto& outcome) {
        if (outcome && outcome->ok() && outcome->reward) rewardApplyFX(shell, *outcome->reward, outcome->owed, from);
        draw(outcome);
    });
}

void HelpLines::claimed(Button& button, const std::optional<Outcome>& outcome) {
    host_.loading.stop();
    if (!outcome || !outcome->ok()) return button.enabled(true);
    // The line is reached through the button, so this has to come before the button is killed.
    addDone(*button.parent(), Look::received);
    button.kill();
    // The answer carries the request as it now stands. None means that it is over, and the host
    // can offer to ask again.
    host_.view.me.help = outcome->help;
    if (!outcome->help) host_.onRequestOver();
}

void HelpLines::send(Button& button, Member& member) {
    button.enabled(false);
    host_.loading.start();
    const Done<Outcome> draw =
        host_.replies.guard([this, &button, &member](const auto& outcome) { sent(button, member, outcome); });
    const auto receive = [&shell = shell_, standing = Handle<Button>{button}, pressedAt = button.localToContent(),
                          draw](const std::optional<Outcome>& outcome) {
        // The reward flies from where the button is now, as the feed may have scrolled, or from
        // where it was pressed if it is gone.
        const Vec2 from = standing ? standing->localToContent() : pressedAt;
        if (counted(outcome)) {
            rewardApplyFX(shell, outcome->reward.value_or(RewardMap{{"gold", 1}}), outcome->owed, from);
        }
        draw(outcome);
    };
    server_.sendHelp(member.uid, shell_, receive);
}

void HelpLines::sent(Button& button, Member& member, const std::optional<Outcome>& outcome) {
    host_.loading.stop();
    // No answer gives the button back for another try. Any answer, even a refusal, ends the line's
    // offer, but a heart is added when the help counted.
    if (!outcome) return button.enabled(true);
    Group& line = *button.parent();
    button.kill();
    addDone(line, Look::asking);
    if (!counted(outcome)) return;
    // Recording the player's id makes hasHelped true when the lines are next drawn, and raises the
    // count for the hearts.
    member.help->push_back(host_.view.me.uid.value_or(0));
    showHearts(line, member.help->size());
}

}  // namespace tilepop::team
