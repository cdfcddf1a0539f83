/*
 * Builds a menu page for a single tournament and keeps it current from `tourList` replies. The
 * constructor lays out the header, an empty list and the buttons. `refresh` then requests the
 * data, and `receive` rebuilds the rows through `fill` and sets the status, the player count and
 * the prize. A long pull or a `srv:tourPing` event refreshes again, while the one-second `tick`
 * redraws the status line. `fill` also notes where the player's row lies, for the button that
 * scrolls to it.
 */
#include "scenes/tournament.hpp"

#include "core/shell.hpp"
#include "engine/widgets/scrollView.hpp"
#include "scenes/team/foreignText.hpp"
#include "scenes/tour/maskedGroup.hpp"

#include <algorithm>

namespace tilepop::tour {
namespace {

constexpr Color plain = rgb(0xA6766D);
constexpr Color bright = rgb(0xEDE2D8);
constexpr float rowHeight = 58;
constexpr float pullToRefresh = 150;
constexpr Millis scrollTime = 100ms;

/// What the status line says for a status word, and the field with the time that it counts down to.
struct StatusText {
    std::string_view word;
    const char* key;
    const char* timeField;
};

// Words in progress share the text of the finished step, as "closing" does with "closed". A word
// that is not listed leaves the status line blank.
constexpr StatusText statusTexts[] = {
    {"open", "tour.open", "close"},        {"closed", "tour.closed", "next"},      {"closing", "tour.closed", "next"},
    {"finished", "tour.finished", "next"}, {"finishing", "tour.finished", "next"},
};

}  // namespace

struct TournamentPage::Row {
    std::string uid;
    int rank;
    int score;
    std::optional<int> prize;

    // Missing fields do not drop a row: the uid becomes empty, and rank and score become 0. A
    // missing prize stays empty, so that `addRow` draws no gold for it.
    static Row read(JsonView row) {
        return {.uid = umbo::idText(row["uid"]).value_or(""),
                .rank = row["rank"].integer().value_or(0),
                .score = row["score"].integer().value_or(0),
                .prize = row["prize"].integer()};
    }
};

TournamentPage& TournamentPage::view(Shell& shell, Menu& menu) {
    const Menu::Page page = menu.pageGroup();
    return page.group.add<TournamentPage>(shell, menu, page.frame);
}

TournamentPage::TournamentPage(Shell& shell, Menu& menu, const Rect& frame)
    : shell_{shell}, ui_{shell.ui}, menu_{menu}, vo_{shell.ui}, log_{ui_.log.px("menu.tournament")} {
    const auto listener = [this](const ScrollEvent& event) {
        const bool pulled = event.limitReached && event.direction == ScrollDirection::down;
        if (!pulled || scroll_->contentPosition() <= pullToRefresh) return;
        log_.debug("scroll-->refresh", scroll_->contentPosition());
        refresh();
    };
    // The view is 50 shorter than the frame and its centre 25 higher, so the tops agree and the
    // gap is at the bottom. A frame from 0 to 1000 gives a view from 0 to 950.
    const Vec2 viewSize = frame.size() - Vec2{0, 50};
    auto& masked = add<MaskedGroup>(shell.engine.pictures.load("res/mask.jpg"), viewSize);
    masked.position(frame.centre() - Vec2{0, 25});
    scroll_ = &masked.add<ScrollView>(shell.engine, ScrollOptions{.size = viewSize, .listener = listener});

    addHeader(vo_.list(scroll_->content(), {.pos = {frame.width() / 2, 0}}));
    list_ = &vo_.list(scroll_->content(), {.pos = {frame.width() / 2, 232}});
    addButtons(frame);
    loading_ = &menu.loading(*this, frame.centre());

    tick1s = [this](EpochSeconds now) {
        tick(now);
        return true;
    };
    shell.data.listen<umbo::Reply>("srv:tourPing", *this, [this](const umbo::Reply&) { refresh(); });
}

void TournamentPage::addHeader(Group& column) {
    // Lies 100 above the top of the content, so it comes into view only while the list is pulled
    // down, on the way to the 150 that a refresh needs.
    addText(column, "..RELEASE NOW TO REFRESH..", {0, -100}, 18);
    menu_.pageCap(column, {0, 105}, "TOURNAMENT");

    Group& header = vo_.list(column, {.pos = {0, 210}});
    total_ = &addText(header, "", {-300, 0}, 18, 0);
    statusLine_ = &addText(header, "..loading..", {-20, 0}, 20);
    Group& price = vo_.list(header, {.pos = {250, 0}, .hide = true});
    price_ = &addText(price, "", {}, 18, 1);
    vo_.image(price, {.image = "res/menu/list-gold.png", .pos = {5, 0}, .align = Vec2{0, 0.5f}});
    addDivider(header, 20);
}

void TournamentPage::addButtons(const Rect& frame) {
    const float middle = frame.centre().x;
    // `tid_` is read at the press, so the button opens the tournament of the latest good reply.
    // Before the first one the id is empty.
    VoButton& play = vo_.fxbutton(*this, {.pos = {middle, frame.bottom - 207}},
                                  {.press = [this](VoButton&) { menu_.open("tplay", tid_); }});
    vo_.image3x1(play, {.image = "res/menu/tour-play-btn.png", .size = Vec2{130, 150}, .width = 520, .side = 0.5});
    addText(play, "PLAY TOURNAMENT", {0, -4}, 40).setTextColor(rgb(0xDFBC6B));

    ownButton_ = &vo_.button(*this, {.pos = {middle, frame.bottom - 90}, .hide = true},
                             {.press = [this](VoButton&) { scroll_->scrollTo(ownPosition_, scrollTime); }});
    vo_.irect(*ownButton_, {.size = Vec2{600, 70}});
    addText(*ownButton_, "Your position", {0, -20}, 24).setTextColor(bright);
    addDivider(*ownButton_, 0);
}

Label& TournamentPage::addText(Group& parent, const Printable& text, Vec2 at, float size, float anchorX) const {
    return ui_.createText(parent,
                          {.text = text, .x = at.x, .y = at.y, .size = size, .color = plain, .align = {anchorX, 0.5f}});
}

void TournamentPage::addDivider(Group& parent, float at) const {
    vo_.image(parent, {.image = "res/menu/list-div.png", .pos = {0, at}});
}

void TournamentPage::refresh() {
    loading_->start();
    shell_.data.qapi("tourList", {{"t", "1"}}, *this, [this](const umbo::Reply& reply) { receive(reply); });
}

void TournamentPage::receive(const umbo::Reply& reply) {
    loading_->stop();
    // An error leaves the rows, the status and the totals of the last good reply in place.
    if (const auto error = reply.error()) return log_.warning("tourList:failed", *error);
    tid_ = umbo::idText(reply["tid"]).value_or("");
    if (reply["list"].isArray()) fill(reply["list"]);

    // Cleared first, so that an unlisted word does not leave the old countdown running. For
    // "closed" with a `next` of 500, the loop stores the key "tour.closed" and the time 500.
    status_.reset();
    for (const StatusText& text : statusTexts) {
        if (reply["status"].text() == text.word) status_ = {text.key, reply[text.timeField].integer64().value_or(0)};
    }
    showStatus();

    if (const auto count = reply["count"].integer()) total_->setText(ui_.LOC("tour.totalplayers", {{"n", *count}}));
    // The price group starts hidden, and the first reply with a gold amount shows it together with
    // its coin.
    if (const auto gold = reply["price"]["gold"].integer()) {
        price_->setText("PRICE: " + std::to_string(*gold));
        price_->parent()->visible = true;
    }
    menu_.btmMark("tournament", 0);
}

void TournamentPage::showStatus() {
    statusLine_->setText(status_ ? ui_.LOC(status_->key, {{"t", VTeam{shell_}.dtnow2string(status_->time)}}) : "");
}

void TournamentPage::tick(EpochSeconds now) {
    if (!status_) return;
    showStatus();
    // Unlike `refresh`, this request has no handler and starts no spinner. `status_` keeps its
    // time until a later `receive` replaces it.
    if (status_->time < now) shell_.data.qapi("tourList", {});
}

void TournamentPage::fill(JsonView rows) {
    ownButton_->visible = false;
    // The copy hangs on the button and not in `list_`, so clearing the list would leave it behind.
    ownCopy_.kill();
    list_->clear();

    NameLookup names = shell_.data.QNames({.maxlen = 17});
    std::optional<int> previousRank;
    // The lower edge of what has been laid out so far. Ranks 1, 2 and 40 put their rows at 29, 87
    // and 203, with the "***" for the gap at 145, and `end` finishes at 232.
    float end = 0;
    for (const JsonView item : rows.items()) {
        const Row row = Row::read(item);
        // Equal ranks make no gap, and neither does the first row, whatever its rank.
        if (previousRank && row.rank > *previousRank + 1) {
            addDivider(*list_, end);
            addText(*list_, "***", {0, end + rowHeight / 2}, 20);
            end += rowHeight;
            addDivider(*list_, end);
        }
        previousRank = row.rank;

        Group& line = addRow(*list_, end + rowHeight / 2, row, names);
        end += rowHeight;
        addDivider(*list_, end);
        if (row.uid != shell_.data.uid()) continue;

        vo_.image3x1(line, {.image = "res/menu/tour-iam.png", .size = Vec2{90, 58}, .width = 660});
        ownCopy_ = addRow(*ownButton_, rowHeight / 2, row, names);
        ownButton_->visible = true;
        // Brings the row's lower edge to 600 below the top of the view. With the list at 232 and
        // an `end` of 1000, the target is -632; an `end` of 600 or less gives -232, which just
        // scrolls the header away.
        ownPosition_ = -(list_->y + std::max(0.f, end - 600));
    }
    // Started after the loop, when the list rows and the player's copy have all been given to the
    // lookup.
    names.start();
    scroll_->scrollLength(list_->x + list_->height() + 300);
    scroll_->scrollTo(0, scrollTime);
}

Group& TournamentPage::addRow(Group& parent, float at, const Row& row, NameLookup& names) const {
    Group& line = vo_.list(parent, {.pos = {0, at}});
    addText(line, row.rank, {-270, 0}, 20);
    team::showName(addText(line, "", {-170, 0}, 24, 0), names, row.uid, 240);
    addText(line, row.score, {130, 0}, 30);
    if (row.prize) {
        addText(line, *row.prize, {255, 0}, 20, 1).setTextColor(bright);
        vo_.image(line, {.image = "res/menu/list-gold.png", .pos = {260, 0}, .align = Vec2{0, 0.5f}});
    }
    return line;
}

}  // namespace tilepop::tour
