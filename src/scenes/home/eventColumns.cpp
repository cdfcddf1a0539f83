/*
 * Fills two columns of event icons and keeps them current. The left one is drawn from local data
 * at each refresh, while the right one waits for a ping that lists the tournaments. `receive`
 * compares that answer with the buttons still on screen, then rebuilds them and may open one.
 * Ticks, logins, prizes and the page itself all come back to `refresh`, and later boards update
 * single buttons in place.
 */
#include "scenes/home/eventColumns.hpp"

#include "core/shell.hpp"
#include "core/windows/galleryWnd.hpp"
#include "core/windows/slotWnd.hpp"
#include "core/windows/smallWnd.hpp"

namespace tilepop {
namespace {

constexpr std::size_t tournamentSlots = 4;
constexpr float columnOffset = 270;

// Slots go down from 300 in steps of 200, so slot 3, the last for a tournament, is at 900.
float slotY(std::size_t slot) {
    return 300 + 200 * static_cast<float>(slot);
}

/// `side` is -1 for the left column and 1 for the right.
VoGroup& createColumn(Shell& shell, Group& parent, float side) {
    // A negative `originX` pushes both columns outwards: at -40 they stand 310 from the centre
    // instead of 270.
    Ui& ui = shell.ui;
    return Vo{ui}.group(parent, {.pos = {ui.centerX + side * (columnOffset - ui.originX), shell.topUI.bars.top}});
}

}  // namespace

EventColumns::EventColumns(Shell& shell)
    : shell_{shell},
      ui_{shell.ui},
      geventsL_{createColumn(shell, *this, -1)},
      geventsR_{createColumn(shell, *this, 1)},
      loading_{VTeam{shell}.loading(*this, ui_.AS.cc)} {
    tick1s = [this](EpochSeconds now) {
        // `next_` comes with each good answer, so before the first one no refresh is due.
        if (next_ && *next_ < now) refresh();
        return false;
    };
    listen();
}

void EventColumns::listen() {
    shell_.data.listen<Data::Connected>(*this, [this](const Data::Connected& event) { connected(event.connected); });
    Challenge& challenge = shell_.data.challenge;
    challenge.listen<TourPrize>("fix", *this, [this](const TourPrize&) { refresh(); });
    for (const char* call : {"list", "fin"}) {
        challenge.listen<TourBoard>(call, *this, [this](const TourBoard& board) { applyBoard(board); });
    }
}

void EventColumns::connected(bool flag) {
    geventsR_.visible = flag;
    // A login before the page's first refresh, or while the columns are off screen, only changes
    // the visibility.
    if (flag && started_ && onScreen()) refresh();
}

void EventColumns::refresh(bool autoOpen) {
    started_ = true;
    fillL();
    geventsR_.visible = shell_.data.connected();
    // Without a connection the left column has still been redrawn, and no request is sent.
    if (!geventsR_.visible) return;

    loading_.start();
    shell_.data.challenge.ping(*this, [this, autoOpen](const TourPing& ping) {
        loading_.stop();
        // An error leaves the old buttons and the old `next_` as they were.
        if (!ping.error) receive(ping, autoOpen);
    });
}

void EventColumns::fillL() {
    geventsL_.clear();
    addGallery();
    addTimeBox();
}

void EventColumns::addGallery() {
    // The gallery hands control back through a `HomeEvent`, which makes the page refresh these
    // columns again.
    const auto comeBack = [this] {
        ui_.timers.delay(200ms, *this, [this] { shell_.engine.events.send(HomeEvent{}); });
    };
    const EventIconOptions options{
        .type = "gallery", .y = slotY(0), .active = false, .onpress = [this, comeBack](EventIcon&) {
            createGallery(shell_, false, comeBack);
        }};
    geventsL_.add<EventIcon>(shell_, options).setStatus("view");
}

void EventColumns::addTimeBox() {
    if (!shell_.data.cfg().timebox) return;
    const EventIconOptions options{
        .type = "timebox", .y = slotY(1), .onpress = [this](EventIcon& pressed) { openTimeBox(pressed); }};
    auto& icon = geventsL_.add<EventIcon>(shell_, options);
    // The handler refers to the icon that holds it, so `fillL` can drop both together when it
    // clears the column.
    icon.tick1s = [this, &icon](EpochSeconds now) {
        showTimeBox(icon, now);
        return false;
    };
    // Fills in the status at once instead of leaving it blank until the first tick.
    showTimeBox(icon, shell_.data.now());
}

void EventColumns::showTimeBox(EventIcon& icon, EpochSeconds now) {
    const auto box = shell_.data.timeBox.progress(now);
    if (!box) return;
    if (box->ready) {
        icon.setStatus("claim");
    } else {
        icon.setTime(dt2hmmss(box->opensAt, now).value_or(""));
    }
    // This runs every second, so the icon is switched only when its state really changes.
    if (icon.active() != box->ready) icon.activate(box->ready);
}

void EventColumns::openTimeBox(EventIcon& icon) {
    TimeBox& timeBox = shell_.data.timeBox;
    const EpochSeconds now = shell_.data.now();
    // Readiness is checked again at the press, since the icon shows the state of its last tick.
    if (!timeBox.progress(now).value_or(TimeBox::Progress{}).ready) return;
    if (const auto reward = timeBox.claim()) {
        const Amounts bonuses = reward->flat();
        createSlotWindow(shell_, shell_.engine.stage, {.bonuses = bonuses, .owed = shell_.data.ledger.owe(bonuses)});
    }
    showTimeBox(icon, now);
}

void EventColumns::receive(const TourPing& ping, bool autoOpen) {
    next_ = ping.next;
    // Must come before `fillR`, which clears the buttons that hold the earlier entries. The result
    // is a copy of the type, so it can find the new button afterwards. When a board is about to
    // open, the values change without animation.
    const auto entered = autoOpen && playerIsIdle() ? newlyEntered(ping) : std::nullopt;
    fillR(ping, !entered);
    if (!entered) return;
    if (auto* button = geventsR_.obj<TourButton>(*entered)) openTourEvent(*button);
}

// The answer may come when the player has gone on. A board would then open beneath another window and yet take the back
// key from it, after which that window could not be closed.
bool EventColumns::playerIsIdle() const {
    return shell_.engine.scenes.currentName() == "scenes.home" && shell_.backKey.attached() == 0 && !shell_.topUI.fade;
}

// Looks for the first tournament that the player had joined without a rank, or under another
// `cid`, and that now has a rank. From no rank to 5 counts; from 7 to 5 with the same `cid` does
// not. A type without a button is skipped, so the very first answer opens nothing.
std::optional<std::string> EventColumns::newlyEntered(const TourPing& ping) const {
    for (const auto& [type, entry] : ping.list) {
        const auto* button = geventsR_.obj<TourButton>(type);
        if (!button || !entry.rank) continue;
        const TourEntry& shown = *button->getData();
        if (shown.me && (!shown.rank || shown.cid != entry.cid)) return type;
    }
    return std::nullopt;
}

void EventColumns::fillR(const TourPing& ping, bool animate) {
    geventsR_.clear();
    // `last_` keeps the whole list, even entries beyond the four slots, so the next answer is
    // compared with what the server sent, not with what was drawn.
    const auto previous = std::exchange(last_, ping.list);
    // The cast holds because this handler is given only to the `TourButton`s created below.
    const auto open = [this](EventIcon& icon) { openTourEvent(static_cast<TourButton&>(icon)); };
    for (const auto& [type, entry] : last_) {
        const std::size_t slot = geventsR_.numChildren();
        if (slot == tournamentSlots) break;
        auto& button = geventsR_.add<TourButton>(
            shell_, EventIconOptions{.type = type, .y = slotY(slot), .left = true, .onpress = open});
        // The id is what `obj<TourButton>(type)` searches for in the other methods.
        button.id = type;

        const auto old = previous.find(type);
        const bool changed = old == previous.end() || old->second.cid != entry.cid || old->second.rank != entry.rank;
        applyTourEntry(button, entry, animate && changed);
    }
}

void EventColumns::applyTourEntry(TourButton& button, const TourEntry& entry, bool animate) {
    button.setData(entry);
    if (!entry.me) return button.activate(true);

    // A player who has joined but has no rank gets an empty value, and no reminder of the finish
    // is set.
    button.setValue(entry.rank ? entry.n : std::nullopt, animate);
    if (entry.rank && entry.finish) shell_.data.notification(entry.type, *entry.finish, ui_.LOC("note.tour.finish"));
}

// A board may arrive for a tournament that has no button, and is then ignored. Otherwise the
// button takes the new data, and its value comes from the player's own row, found by `uid`.
void EventColumns::applyBoard(const TourBoard& board) {
    auto* button = geventsR_.obj<TourButton>(board.type);
    if (!button) return;
    button->setData(board);
    for (const TourBoard::Row& row : board.list) {
        if (row.uid == board.uid) button->setValue(row.n, false);
    }
}

void EventColumns::openTourEvent(TourButton& button) {
    // Without a rank there is no board to show, so the player gets the `challenge` offer instead.
    if (button.getData()->rank) return call(onOpenBoard, button);
    createSmallWnd(shell_, shell_.topUI.group, {.type = Offer::challenge, .ctype = button.type});
}

}  // namespace tilepop
