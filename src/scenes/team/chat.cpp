/*
 * Lays out a team's chat as a column of boxes and opens the window in which a message is written.
 * Showing a view clears the log and stacks the messages in the order they come, each box starting
 * below the one before. The window checks nothing beyond what its input accepts and hands the text
 * to the caller's callback, which does the sending.
 */
#include "scenes/team/chat.hpp"

#include "core/buttonui.hpp"
#include "core/windows/simpleWnd.hpp"
#include "scenes/team/foreignText.hpp"

#include <algorithm>

namespace tilepop::team {
namespace {

constexpr float gap = 10;

class ComposeWnd final : public SimpleWnd {
public:
    ComposeWnd(Shell& shell, std::function<void(const std::string&)> send);

private:
    void submit();

    std::function<void(const std::string&)> send_;
    TextInput* input_ = nullptr;
};

ComposeWnd::ComposeWnd(Shell& shell, std::function<void(const std::string&)> send)
    : SimpleWnd{shell, {}}, send_{std::move(send)} {
    const VTeam kit{shell};
    Group& form = ui_.createGroup(content, {.x = ui_.AS.cx, .y = ui_.AS.cy - 150});
    kit.panelBG(form, "window", {730, 380}, {.pos = {0, 28}});
    ui_.createText(form, {.text = ui_.LOC("team.chat.compose"), .y = -110, .size = 40, .w = 680});
    kit.panelBG(form, "chat-msg-a", {680, 140});
    input_ = &kit.input(form, {.pos = {0, -5}, .max = longestText, .width = 600, .submit = [this] { submit(); }});
    ui_.createText(form, {.text = ui_.LOC("team.edit.hint.nm", {{"n", 1}, {"m", longestText}}),
                          .y = 80,
                          .font = FONT::pRegular,
                          .color = COLOR::white1,
                          .align = {0.5f, 0.25f}});
    createTButton(ui_, form,
                  {.text = ui_.LOC("team.chat.send"), .type = "b", .x = -100, .y = 150, .onpress = [this](Button&) {
                       submit();
                   }});
    createTButton(
        ui_, form,
        {.text = ui_.LOC("menu.cancel"), .type = "r", .x = 100, .y = 150, .onpress = [this](Button&) { close(); }});
    // Set on the window rather than on the cancel button, so the input is also ended when a
    // message is sent.
    onclose = [this] { input_->cancel(); };
    input_->activate();
}

// The text has to be read before close(), which ends the input through `onclose`. It is sent only
// if close() returns true, so a refused close sends nothing.
void ComposeWnd::submit() {
    const auto message = input_->value();
    if (message && close()) send_(*message);
}

}  // namespace

// Shows the two largest units and rounds down: 59 seconds are "now", 125 are 2 minutes 5 seconds,
// 3725 are 1 hour 2 minutes, and 90000 are 1 day 1 hour. A negative age, from a message time ahead
// of the clock, also reads as "now".
std::string ageText(const Locales& LOC, EpochSeconds seconds) {
    const EpochSeconds minutes = seconds / 60;
    const EpochSeconds hours = minutes / 60;
    if (minutes < 1) return LOC("team.chat.now");
    if (hours < 1) return LOC("team.chat.ms", {{"m", minutes}, {"s", seconds % 60}});
    if (hours < 24) return LOC("team.chat.hm", {{"h", hours}, {"m", minutes % 60}});
    return LOC("team.chat.dh", {{"d", hours / 24}, {"h", hours % 24}});
}

// Returns the height used, including a gap above the first box and below each one: two boxes of
// 100 end at 230, and an empty chat gives 10.
float ChatLog::show(const TeamView& view) {
    clear();
    NameLookup names = shell_.data.QNames({.maxlen = 20});
    float end = gap;
    for (const Message& message : view.chat) {
        end += addMessage(vo_.list(*this, {.pos = {0, end}}), message, view.isMe(message.uid), names) + gap;
    }
    // Comes after the loop, when every writer's label has been handed to the lookup.
    names.start();
    return end;
}

float ChatLog::addMessage(Group& box, const Message& message, bool own, NameLookup& names) const {
    constexpr float side = paragraphWidth / 2;
    constexpr float textTop = 52;
    Label& writer = ui_.createText(
        box, {.x = -side, .y = 32, .size = 30, .color = rgb(own ? 0x6AC3BA : 0xF8CF47), .align = byLeft});
    showName(writer, names, std::to_string(message.uid), 400);
    addNote(box, ageText(ui_.LOC, shell_.data.now() - message.time), {side, 32}, 200, byRight)
        .setTextColor(COLOR::white.withAlpha(0.5f));
    const Label& text = addParagraph(box, message.message, {-side, textTop}, 24);

    // The box grows with its text but is at least 100 high: a text of 24 would need 96 and gets
    // 100, one of 60 gets 132.
    const float boxHeight = std::max(100.f, textTop + text.height() + 20);
    // Made last because its size depends on the measured text, though it belongs beneath the
    // labels added before it; hence the explicit `z`.
    kit_.panelBG(box, own ? "chat-msg-a" : "chat-msg-b", {680, boxHeight}, {.align = byTop, .z = 1});
    return boxHeight;
}

// The window is added to the shell's top group and not to the chat, so clearing the log doesn't
// remove it.
void chatInput(Shell& shell, std::function<void(const std::string&)> send) {
    shell.topUI.group.add<ComposeWnd>(shell, std::move(send));
}

}  // namespace tilepop::team
