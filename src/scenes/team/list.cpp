/*
 * Runs the page of the player's own team. Opening it asks the server for the team and draws it,
 * or, for a player without one, an offer to create one and a list of teams. Header, chat and help
 * lines work on the same view: answers are written into it, and then the feed is laid out again or
 * the whole page redrawn. Chat and help lines share one scrolling feed, with the buttons for
 * writing and asking floating over it.
 */
#include "scenes/team/list.hpp"

#include "core/buttonui.hpp"
#include "scenes/team/chat.hpp"
#include "scenes/team/help.hpp"

#include <algorithm>

namespace tilepop::team {
namespace {

constexpr float feedWidth = 700;
/// Keeps the end of the feed clear of the two buttons that float over it.
constexpr float buttonRoom = 150;
constexpr float buttonRise = 70;

}  // namespace

void MyTeamPage::open() {
    loading_.start();
    // Without a connection nothing is asked, and the spinner keeps turning.
    if (!shell_.data.connected()) return;
    server_.teamData(replies_, [this](const std::optional<TeamView>& view) {
        loading_.stop();
        if (!view) return;
        view_ = *view;
        if (view_.team) {
            fill();
        } else {
            noteam();
        }
    });
}

void MyTeamPage::noteam() {
    startAfresh();
    panel();
    ui_.createMultiText(
        drawing_,
        {.text = ui_.LOC("team.create.d"), .x = -300, .y = 100, .size = 30, .align = byLeft, .w = 430, .spacing = 36});
    createTButton(ui_, drawing_,
                  {.text = "Create", .type = "b", .x = 220, .y = 100, .onpress = [this](Button&) { kit_.create(); }});

    Label& status = addStatusLine(ui_.LOC("team.top.loading", {{"n", "global"}}));
    loading_.start();
    // The offer above can be used while this second request is under way; without a list the
    // status line keeps its loading text.
    server_.teamTop(Top::newcomer, replies_, [this, &status](const std::optional<TeamList>& teams) {
        loading_.stop();
        if (!teams || !teams->list) return;
        status.setText(ui_.LOC("team.top.found", {{"n", teams->count}, {"m", "global"}}));
        showTeams(Listing::top, *teams->list, std::nullopt);
    });
}

void MyTeamPage::fill() {
    shell_.data.misc().set(ulocal::team, static_cast<int>(view_.team->id));
    kit_.mark(0);
    // Answers still under way hold references to buttons and labels of the old drawing, so they
    // are cut off before it is cleared.
    replies_.reset();
    startAfresh();

    // The height of the description moves all that follows: with 50 extra, the info line is at 262
    // and the feed begins at 292.
    const float extra = drawHeader();
    drawInfoLine(212 + extra);
    drawFeed(242 + extra);
    addPictureButton(drawing_, "btn-chat", {290, frame_.bottom - buttonRise}, [this] { compose(); });
    // An open request rules out another one. When its last help is claimed, the help lines bring
    // the button back through onRequestOver.
    if (!view_.me.help) addAskButton();
}

float MyTeamPage::drawHeader() {
    const TeamRecord& team = *view_.team;
    Group& header = drawing_.add();
    addHeading(header, team, team.name, 305, ui_.LOC("team.members"));
    createTButton(ui_, header,
                  {.text = ui_.LOC(view_.ownedByMe() ? "team.btn.manage" : "team.btn.info"),
                   .type = "y",
                   .x = 220,
                   .y = 100,
                   .onpress = [this](Button&) { kit_.info(view_.team->id); }});
    if (view_.ownedByMe()) addNote(header, ui_.LOC("team.requests", {{"n", team.requests}}), {220, 150}, 190);

    const float extra = addParagraph(header, team.info.value_or(ui_.LOC("team.nodesc")), {-310, 170}, 26).height() + 10;
    // The panel's height depends on the paragraph, so it is drawn after the header, which then has
    // to be brought to the front again.
    panel(extra);
    header.toFront();
    return extra;
}

void MyTeamPage::drawInfoLine(float lineY) {
    // A figure set by its left edge grows to the right and one set by its right edge to the left,
    // so both keep to the borders of the page.
    const auto addFigure = [&](const char* key, const std::string& value, Color color, float at, Vec2 align) {
        Group& figure = vo_.list(drawing_, {.pos = {at, lineY}, .align = align});
        addNote(figure, ui_.LOC(key), {-4, 0}, 240, byRight);
        ui_.createText(figure, {.text = value, .x = 4, .color = color, .align = byLeft, .w = 70});
    };
    addFigure("team.online", fraction(view_.team->online, view_.team->count), rgb(0xB8DA00), -300, byLeft);
    if (!view_.me.help) return;
    addFigure("team.help.received", fraction(std::ssize(*view_.me.help), mostHelps), rgb(0xFF555E), 300, byRight);
}

void MyTeamPage::drawFeed(float top) {
    feed_ = addList(drawing_, feedWidth, top, frame_.bottom);
    chat_ = feed_->content().add<ChatLog>(shell_);
    // The help lines keep references to the page's view, spinner and replies, so these must
    // outlive the feed.
    help_ = feed_->content().add<HelpLines>(shell_, HelpHost{.view = view_,
                                                             .loading = loading_,
                                                             .replies = replies_,
                                                             .onHeartsFull = [this] { tellHeartsFull(); },
                                                             .onRequestOver = [this] { addAskButton(); }});
    chat_->x = help_->x = feedWidth / 2;
    showChat();
    feed_->scrollToEnd();
}

void MyTeamPage::showChat() {
    // The help lines begin where the chat ends. With a chat of 900 and help lines of 240, the feed
    // scrolls over 900 + 240 + 150 = 1290.
    help_->y = chat_->show(view_);
    feed_->scrollLength(help_->y + help_->height() + buttonRoom);
}

void MyTeamPage::compose() {
    // A new login replaces this page under the window; what was written is sent all the same.
    chatInput(shell_, [&shell = shell_, page = Handle<MyTeamPage>{*this}](const std::string& message) {
        // Without the page its server_ and replies_ cannot be used, so the message goes out
        // through a Protocol made here, and success is announced by an event.
        if (page) return page->say(message);
        Protocol{shell}.teamChat(message, shell, [&shell](const std::optional<Outcome>& outcome) {
            if (outcome && outcome->ok()) shell.engine.events.send(TabRequest{});
        });
    });
}

void MyTeamPage::say(const std::string& message) {
    loading_.start();
    server_.teamChat(message, replies_, [this](const std::optional<Outcome>& outcome) {
        loading_.stop();
        if (!outcome || !outcome->ok() || !outcome->data) return;
        // The answer brings the whole chat, which replaces the old one; after a failure the feed
        // is left as it was.
        view_.chat = *outcome->data;
        showChat();
        // The newest message comes to the middle of the view, as far as the feed reaches.
        const float end = std::min(0.f, feed_->height() - feed_->scrollLength());
        feed_->scrollTo(std::clamp(feed_->height() / 2 - help_->y, end, 0.f), 300ms);
    });
}

void MyTeamPage::addAskButton() {
    // Both fill and the help lines may call this, so a button that already stands is kept.
    if (ask_) return;
    ask_ = vo_.fxbutton(drawing_, {.pos = {-150, frame_.bottom - buttonRise}}, {.press = [this](VoButton&) { ask(); }});
    vo_.image3x1(*ask_, {.image = "res/team/btn-ask.png", .width = 400, .side = 0.5});
    const Label& label = ui_.createText(
        *ask_, {.text = ui_.LOC("team.help.ask"), .x = 22, .y = -6, .size = 36, .shadow = dropShadow, .w = 300});
    // The label's width is taken before squeezing, hence the scale: 400 at 0.75 takes up 300,
    // which puts the heart at -155, just left of the text that begins at 22 - 150 = -128.
    addPicture(*ask_, "info-heart-on", {-label.width() * label.xScale / 2 - 5, -6});
}

void MyTeamPage::ask() {
    ui_.audio.play("menuclick");
    // Disabled until the answer, so that a second press cannot ask twice; it is enabled again
    // whatever the outcome.
    ask_->disable();
    loading_.start();
    server_.askHelp(replies_, [this](const std::optional<Outcome>& outcome) {
        ask_->enable();
        loading_.stop();
        if (!outcome || !outcome->ok() || !outcome->help) return;
        // Set before the page is redrawn, so that fill leaves out the ask button and shows the
        // figure of received help.
        view_.me.help = outcome->help;
        fill();
    });
}

void MyTeamPage::tellHeartsFull() {
    Label& notice = ui_.createText(*this, {.text = ui_.LOC("menu.heartsfull"),
                                           .x = frame_.cc.x,
                                           .y = frame_.cc.y,
                                           .size = 48,
                                           .font = FONT::coiny,
                                           .shadow = Shadow{0, 4, COLOR::shadow1},
                                           .w = 680});
    // Both targets count from the starting height: a notice at 500 rises to 490 within a second,
    // then to 470 while it fades for half a second, and is removed at the end.
    ui_.tweens.to(notice, {.y = notice.y - 10}, {.time = 1s, .easing = Easing::outQuad});
    ui_.tweens.to(notice, {.y = notice.y - 30, .alpha = 0},
                  {.time = 500ms, .delay = 1s, .easing = Easing::inQuad, .onComplete = notice.killer()});
}

}  // namespace tilepop::team
