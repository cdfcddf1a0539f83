// The ledger is kept from what the game shows, and not from how it keeps its records, so that it holds however the
// game makes a result or a reward last.
//
// A level counts as won when its board has been decided in the player's favour (the celebration has begun), and its
// stars are those that the result window shows. Each win stays open in the ledger until the records show all three of
// its consequences: the stored level past it, its stars in the star box's count of stars earned (which a claim of the
// box does not lower) and the heart that a win gives back. Each is measured from the records as they were at the look
// before the win was decided, so a game that credits at once and one that credits when the stars have landed close a
// win alike.
//
// Goods count as won when the game shows what a drawn reward holds: the cards of a chest that has been opened (the star
// box's, an achievement's, a team's, a tournament's) and the reels of the time box's slot machine. They too stay open
// until the records show them, measured from the last look without a window, when nothing was owed. A heart that a win
// gives back is owed the same way.
//
// Just before a kill or a quit the ledger reads the records in memory, which the game has shown (the counters, the
// play button, the box); the restarted game, once it has settled with the faults paused, must hold exactly that plus
// what the open wins still owe:
//  - the stored level: past every level won, and never further than one past the last of them;
//  - the stars earned: those in memory plus the open wins' stars, exactly; a win killed before its result window was
//    shown owes one to three;
//  - gold and each booster: those in memory plus what is owed and has not landed in memory yet (of goods on two cards,
//    one may have landed and the other not), exactly. At most what the game's own records still owe, where that is
//    more: a grant that was never shown, such as a claimed chest not yet opened, which may hold anything, as may a
//    claim that waits unanswered for the next login. Only at least that when something else may bring more: a flight of
//    goods that the ledger did not see drawn (a reward video, a team's help, a prize), or a request under way, which
//    may be a purchase. Gold is not checked at all after the monkey has spent it on the server past the game, until a
//    check-up has found the two agreeing again;
//  - the hearts: at least those in memory plus the hearts owed, up to the limit that refilling reaches, which is all
//    that the game keeps without a login. Not while the device's clock is set wrong, since the hearts that it brought
//    are the server's to take back. No more than that either, but only while they were full: below the limit the
//    server refills on a schedule of its own, which the game need not have shown, so more may come. Nothing bounds
//    them while hearts are unlimited. Hearts in memory above the limit are not held: the game takes them back at its
//    next read.
//
// A game cannot keep what it cannot write, and while the disk is full every write fails. So a promise whose keeping
// needed a write while the disk was full is not held against the game: a win or goods still owed at a look with the
// disk full, at any look from the one that showed them to the kill, may be there after the restart or not. And once the
// disk has been full since the last restart, the files may hold what was in memory at any look with the disk working
// from the last one before it filled on, the server may hold what the game told it while the disk was full, and the
// restarted game may have credited what it had noted as owed: each count may stand anywhere from the least to the most
// that it had at any look since the last before the disk filled, plus what was owed while the disk was full. Wins and
// goods that had come to rest in memory before the disk filled, and those shown after it emptied, are held as before.
// The counts may stand so after later restarts too, until a check-up has found the game agreeing with the server: the
// answer that the server kept for a request that the restarted game sends again from its files shows the server's
// counts as they were before what it heard while the disk was full, and the game holds them until it asks anew.
//
// A request whose answer was lost, or still under way at the kill, may have been applied by the server already; the
// restarted game sends it again, and the server must not apply it twice. A count off by such a change is held against
// the game like any other, and the complaint names the changes that the server heard without the game hearing back.
// But a refusal changes nothing, so the game makes a change anew after one: when the network made up the refusal of a
// change that the server had applied, the change may be there once more. So may one that the server heard longer ago
// than it keeps the answers to requests with ids, which applies it anew when the restarted game sends it again.
//
// The accounts are one player's. When the game goes on as another player, after a collision, what it showed for the
// old one is not the new one's: the ledger forgets the wins and goods that it holds open, and until the game is known
// to hold the new player's records (a check-up found them agreeing with the server, or a restart has settled) its
// counts may be either player's, so nothing is noted and the restart in between is not checked. Nor is a restart that
// comes up as another player than the accounts were for, as it does when the server heard the choice and the game did
// not hear back.
//
// It keeps no accounts where the monkey itself makes the records lie: in runs whose replies and save files lie, and on
// developer devices, whose tools set the level and the statistics anew.

#include "monkey/ledger.hpp"

#include "core/gameplay/board.hpp"
#include "core/shell.hpp"
#include "core/widgets/boosterTile.hpp"
#include "core/widgets/reel.hpp"
#include "core/windows/window.hpp"
#include "drive/level.hpp"
#include "engine/display/image.hpp"
#include "monkey/aim.hpp"
#include "monkey/checkup.hpp"
#include "umbo/core.hpp"
#include "umbo/net.hpp"
#include "utils/ui/label.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <ranges>

namespace tilepop::monkey {
namespace {

/// Longer than a login and its first exchange take when the network behaves.
constexpr Millis patience = 180s;
/// Long enough for the start-up and its first windows.
constexpr Millis leastSettling = 5s;
/// How long the server keeps the answer to a request with an id.
constexpr EpochSeconds answersKeptFor = EpochSeconds{30} * 24 * 3600;

const std::string heart = "heart";

template <class T>
std::vector<Node*> shown(Node& root) {
    return shownNodes(root, [](const Node& node) { return dynamic_cast<const T*>(&node) != nullptr; });
}

bool hasPicture(const Group& group, std::string_view path) {
    for (std::size_t i = 0; i < group.numChildren(); ++i) {
        const auto* image = dynamic_cast<const Image*>(&group.child(i));
        if (image && image->picture.path == path) return true;
    }
    return false;
}

std::optional<int> numberIn(const Group& group) {
    for (std::size_t i = 0; i < group.numChildren(); ++i) {
        const auto* text = dynamic_cast<const TextGroup*>(&group.child(i));
        if (!text) continue;
        int number = 0;
        const std::string& digits = text->getText();
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (error == std::errc{} && end == digits.data() + digits.size()) return number;
    }
    return std::nullopt;
}

/// The change that a request of the exchange asks the server to make to gold, the boosters or the hearts.
Amounts changesAskedBy(const HttpRequest& request) {
    const std::string_view method = std::string_view{request.url}.substr(request.url.rfind('/') + 1);
    Amounts changes;
    for (const std::string& pair : umbo::Array::split(request.body, "&")) {
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string key = umbo::net::urldecode(pair.substr(0, equals));
        const std::string value = umbo::net::urldecode(pair.substr(equals + 1));
        int number = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (error != std::errc{} || end != value.data() + value.size()) continue;
        if (method == "data" && key == "gold") changes["gold"] += number;
        if (method == "powerups") changes[key] += number;
        if (method == "hearts" && key == "inc") changes[heart] += number;
    }
    return changes;
}

/// Whether a request that the game keeps until it is answered claims something that the server grants: a prize, an
/// achievement's tier, a team's help, or the gold for sending help.
bool claimsGoods(std::string_view method, JsonView params) {
    const bool claims = params["claim"].exists() || (method == "teamHelp" && params["send"].exists());
    return method == "cFix" || ((method == "achieves" || method == "teamHelp") && claims);
}

/// The cards that an opened chest deals have the good's name above it, which nothing else has.
bool isRewardCard(const Node& node) {
    const auto* group = dynamic_cast<const Group*>(&node);
    return group && !group->id.empty() && hasPicture(*group, "res/menu/window/bbg-wc.png");
}

}  // namespace

Ledger::Balance Ledger::balance() const {
    Shell& shell = world_.shell();
    Data& data = shell.data;
    const umbo::Value box = data.misc().value("starbox");
    const umbo::Value hearts = data.misc().value("hearts");
    const LevelRecord level = data.level();
    const int storedMax = hearts["max"].integer().value_or(data.cfg().heart.max);
    const int serverMax = data.status()["heartmax"].integer().value_or(storedMax);
    return {.level = level.v,
            .levelsDone = level.v == level.max && data.misc().get(ulocal::wait_update) > 0,
            .stars = std::max(box["v"].integer().value_or(0), box["x"].integer().value_or(0)),
            .hearts = hearts["v"].integer().value_or(0),
            .heartsMax = std::min({storedMax, data.cfg().heart.max, serverMax}),
            .heartsMaxMost = std::max({storedMax, data.cfg().heart.max, serverMax}),
            .heartTime = hearts["t"].integer().value_or(data.cfg().heart.time),
            .goods = [&data] {
                Amounts goods = data.powerups.values();
                goods["gold"] = data.get(udata::gold);
                return goods;
            }()};
}

void Ledger::agreed() {
    goldAgrees_ = true;
    earlier_.reset();
    if (keeps_ && std::exchange(playerChanged_, false)) last_ = calm_ = balance();
}

void Ledger::watch(int levelAtStart) {
    if (!keeps_) return;
    followPlayer();
    if (playerChanged_) return;
    watchBoard(levelAtStart);
    watchRewards();
    const Balance now = balance();
    noteWrites(now);
    for (Win& win : wins_) close(win, now);
    std::erase_if(wins_, [](const Win& win) { return win.settled(); });
    std::erase_if(owed_, [&now](const auto& entry) {
        const auto& [kind, owed] = entry;
        const int held = kind == heart ? now.hearts : amountOf(now.goods, kind);
        // Once some were spent, the ones won cannot be told from the rest.
        return held >= owed.before + owed.amount || held < owed.before;
    });
    last_ = now;
    if (owed_.empty() && shown<Window>(world_.game().engine.stage).empty()) calm_ = now;
}

void Ledger::followPlayer() {
    const std::optional<std::string> player = world_.shell().data.uid();
    if (!player) return;
    if (player_ && player_ != player) {
        forget();
        earlier_.reset();
        playerChanged_ = true;
    }
    player_ = player;
}

void Ledger::forget() {
    wins_.clear();
    board_ = nullptr;
    owed_.clear();
    seen_.clear();
    written_.reset();
    mayOwe_.clear();
}

/// Every write fails while the disk is full, and a step keeps the disk as it is from its deed to the look after it.
void Ledger::noteWrites(const Balance& now) {
    const bool full = world_.game().files.diskFull;
    if (full) {
        if (!written_) written_ = Written{.least = last_, .most = last_};
        for (Win& win : wins_) win.unwritable = true;
        for (auto& [kind, owed] : owed_) mayOwe_[kind] += owed.amount - std::exchange(owed.unwritable, owed.amount);
    }
    if (written_) widen(*written_, now);
}

void Ledger::widen(Written& written, const Balance& now) {
    const auto extend = [&now](Balance& bound, const auto& pick) {
        bound.level = pick(bound.level, now.level);
        bound.stars = pick(bound.stars, now.stars);
        bound.hearts = pick(bound.hearts, now.hearts);
        for (const auto& [kind, count] : now.goods) bound.goods[kind] = pick(amountOf(bound.goods, kind), count);
        for (auto& [kind, count] : bound.goods) count = pick(count, amountOf(now.goods, kind));
    };
    extend(written.most, [](int a, int b) { return std::max(a, b); });
    extend(written.least, [](int a, int b) { return std::min(a, b); });
}

void Ledger::watchRewards() {
    std::erase_if(seen_, [](const Handle<Group>& node) { return !node; });
    const auto promiseOnce = [this](Group& node, const std::string& kind, int amount, const char* shownOn) {
        if (std::ranges::find(seen_, &node, &Handle<Group>::get) != seen_.end()) return;
        seen_.emplace_back(node);
        const int before = kind == heart ? calm_.hearts : amountOf(calm_.goods, kind);
        promise(kind, amount, before, shownOn);
    };
    Node& stage = world_.game().engine.stage;
    for (Node* node : shownNodes(stage, isRewardCard)) {
        auto& card = static_cast<Group&>(*node);
        if (const auto amount = numberIn(card)) promiseOnce(card, card.id, *amount, "a chest's card");
    }
    for (Node* node : shown<Reel>(stage)) {
        auto& reel = static_cast<Reel&>(*node);
        promiseOnce(reel, reel.kind, reel.amount, "a reel");
    }
}

void Ledger::promise(const std::string& kind, int amount, int before, const std::string& shownOn) {
    if (amount <= 0) return;
    Owed& owed = owed_.try_emplace(kind, Owed{.before = before}).first->second;
    owed.amount += amount;
    owed.shownOn.insert(shownOn);
}

/// Icons on their way to a counter.
std::set<std::string> Ledger::flyingGoods() const {
    std::set<std::string> kinds;
    const Group& top = world_.shell().topUI.group;
    for (std::size_t i = 0; i < top.numChildren(); ++i) {
        const auto* flight = dynamic_cast<const Group*>(&top.child(i));
        if (!flight || dynamic_cast<const Window*>(flight)) continue;
        for (std::size_t j = 0; j < flight->numChildren(); ++j) {
            const auto* icon = dynamic_cast<const Image*>(&flight->child(j));
            if (!icon) continue;
            for (const auto& [kind, count] : last_.goods) {
                if (icon->picture.path == currencyIcon(kind)) kinds.insert(kind);
            }
            if (icon->picture.path == currencyIcon(heart)) kinds.insert(heart);
        }
    }
    return kinds;
}

void Ledger::watchBoard(int levelAtStart) {
    Board* shown = drive::boardOf(world_.game());
    if (shown && shown != board_.get()) {
        board_ = shown;
        boardLevel_ = levelAtStart;
        boardDecided_ = false;
        // The result window shows what the board reports, and nothing else does.
        shown->ending.onResult = [this, inner = std::move(shown->ending.onResult)](const LevelOutcome& outcome) {
            if (outcome.won) noteResult(outcome.stars);
            call(inner, outcome);
        };
    }
    if (board_ && board_->ending.isGameWon()) noteWin();
}

void Ledger::noteWin() {
    if (std::exchange(boardDecided_, true)) return;
    wins_.push_back({.level = boardLevel_, .before = last_});
    promise(heart, 1, last_.hearts, "a win");
}

void Ledger::noteResult(int stars) {
    noteWin();
    wins_.back().stars = stars;
}

void Ledger::close(Win& win, const Balance& now) const {
    if (now.level > win.level || (now.level == win.level && now.levelsDone)) win.levelOpen = false;
    if (win.stars && now.stars >= win.before.stars + *win.stars) win.starsOpen = false;
}

void Ledger::beforeRestart() {
    if (!keeps_) return;
    watch(world_.shell().getCurrentLevel());
    if (playerChanged_) return;
    Due due{.atKill = last_,
            .written = written_.value_or(Written{.least = last_, .most = last_}),
            .diskWasFull = written_.has_value() || earlier_.has_value(),
            .mayOwe = mayOwe_};
    if (earlier_) {
        widen(due.written, earlier_->least);
        widen(due.written, earlier_->most);
    }
    oweForWins(due);
    for (const auto& [kind, owed] : owed_) {
        // Of goods shown on several cards or reels, some may have landed while the others are still on their way.
        const int held = kind == heart ? last_.hearts : amountOf(last_.goods, kind);
        const int outstanding = owed.before + owed.amount - held;
        if (outstanding > owed.unwritable) due.owed[kind] = outstanding - owed.unwritable;
        due.shown += fmt::format("{}{} {} on {}", due.shown.empty() ? "" : ", ", owed.amount, kind,
                                 fmt::join(owed.shownOn, " and "));
    }
    const int hearts = amountOf(due.owed, heart);
    const int leastHearts = due.written.least.hearts;
    if (world_.clockError() == 0) {
        // Hearts above the limit are taken back at the next read, kill or none: a heart that a win gives back while
        // unlimited hearts have already brought back the one it spent, or a reward while they are full.
        due.leastHearts = std::min(leastHearts + hearts, last_.heartsMax);
    }

    due.unbounded = flyingGoods();
    for (const auto& [kind, owed] : owed_) due.unbounded.erase(kind);
    drive::Game& game = world_.game();
    if (game.http.openCount() > 0 || world_.shell().data.cnt() > 0) {
        for (const auto& [kind, count] : last_.goods) due.unbounded.insert(kind);
    }
    if (!goldAgrees_) due.unbounded.insert("");
    noteOwedByGame(due);
    due.unanswered = unansweredChanges();
    due.refused = refusedChanges();
    for (std::size_t i = 0; i < world_.unanswered().size(); ++i) {
        due.heard.emplace_back(changesAskedBy(world_.unanswered()[i]), world_.heardAt()[i]);
    }
    due_ = due;
}

void Ledger::oweForWins(Due& due) const {
    due.mostLevel = due.written.most.level;
    due.leastStars = due.written.least.stars;
    due.mostStars = due.written.most.stars;
    for (const Win& win : wins_) {
        if (win.levelOpen) {
            if (!win.unwritable) due.won.push_back(win.level);
            due.mostLevel = std::max(due.mostLevel, win.level + 1);
        }
        if (win.starsOpen) {
            if (!win.unwritable) due.leastStars += win.stars.value_or(1);
            due.mostStars += win.stars.value_or(3);
        }
    }
}

/// A grant whose goods the ledger never saw, such as a prize or an achievement's chest that was claimed and not yet
/// opened at the kill, is credited by the restarted game all the same. So is one whose claim was kept to go again at
/// the next login, without an answer yet.
void Ledger::noteOwedByGame(Due& due) const {
    const auto mayHoldAnything = [this, &due] {
        for (const auto& [good, count] : last_.goods) due.unbounded.insert(good);
        due.unbounded.insert(heart);
    };
    const Storage& local = world_.shell().data.misc();
    for (const auto& [entry, goods] : umbo::toParams(local.value("ledger")["goods"])) {
        for (const auto& [kind, amount] : readAmounts(goods)) {
            if (kind != "chest") {
                due.owedByGame[kind] += amount;
                continue;
            }
            // A chest that was never opened may hold anything.
            mayHoldAnything();
        }
    }
    for (const auto& [key, request] : umbo::toParams(local.value("outbox"))) {
        if (claimsGoods(request["method"].text().value_or(""), request["params"])) mayHoldAnything();
    }
}

std::string Ledger::unansweredChanges() const {
    std::vector<HttpRequest> unanswered = world_.unanswered();
    for (const auto& [sent, request] : world_.inFlight()) unanswered.push_back(request);
    std::string told;
    for (const HttpRequest& request : unanswered) {
        const Amounts changes = nonZero(changesAskedBy(request));
        if (changes.empty()) continue;
        told +=
            fmt::format("{}{} {}", told.empty() ? "" : ", ", request.url.substr(request.url.rfind('/') + 1), changes);
    }
    return told;
}

/// The server applies nothing of a request that it refuses, so a refusal that the network made up for a request that
/// it had applied is a lie, which the game believes.
Amounts Ledger::refusedChanges() const {
    Amounts changes;
    for (const auto& [request, error] : world_.refused()) {
        if (Data::goesAgain(umbo::Reply::failure(error))) continue;
        for (const auto& [kind, change] : changesAskedBy(request)) changes[kind] += change;
    }
    return changes;
}

void Ledger::afterRestart() {
    if (!keeps_) return;
    std::optional<Due> due = std::exchange(due_, std::nullopt);
    forget();
    if (!settle()) return;
    followPlayer();
    const bool samePlayer = !std::exchange(playerChanged_, false);
    if (due && samePlayer) {
        // A request that the restarted game sends again after the server has forgotten its answer is applied anew.
        for (const auto& [changes, heard] : due->heard) {
            if (heard > world_.serverNow() - answersKeptFor) continue;
            for (const auto& [kind, change] : changes) due->refused[kind] += change;
        }
        check(*due);
        ++checks_;
    }
    last_ = calm_ = balance();
    // The files lack what the server heard while the disk was full, and the answer that it kept for a request sent
    // again from them shows its counts of before then: the game holds them until it asks anew.
    if (due && samePlayer && due->diskWasFull) earlier_ = due->written;
}

bool Ledger::settle() {
    drive::Game& game = world_.game();
    Shell& shell = world_.shell();
    const Weather weather = std::exchange(world_.weather, {});
    const bool diskFull = std::exchange(game.files.diskFull, false);

    bool settled = false;
    for (Millis waited{}; waited <= patience && !settled; waited += 1s) {
        game.wait(1s);
        settled = waited >= leastSettling && game.http.openCount() == 0 && shell.data.cnt() == 0 &&
                  !shell.topUI.isBlocked() && !game.engine.scenes.isChanging();
    }
    world_.weather = weather;
    game.files.diskFull = diskFull;
    return settled;
}

void Ledger::complain(const Due& due, const std::string& what) {
    const std::string owed = due.shown.empty() ? "" : "; owed: " + due.shown;
    const char* disk = due.diskWasFull ? "; the disk has been full since the restart before" : "";
    const std::string unanswered = due.unanswered.empty() ? "" : "; heard by the server only: " + due.unanswered;
    throw Fault{fmt::format("after a kill, {} (before it: level {}, {} stars, {} hearts{}{}{})", what, due.atKill.level,
                            due.atKill.stars, due.atKill.hearts, owed, disk, unanswered)};
}

void Ledger::check(const Due& due) const {
    const Balance now = balance();
    for (const int won : due.won) {
        if (now.level <= won && !(now.level == won && now.levelsDone)) {
            complain(due, fmt::format("level {} was won but the game stands on level {}", won, now.level));
        }
    }
    if (now.level > due.mostLevel) complain(due, fmt::format("the game has gone on to level {}", now.level));
    if (now.stars < due.leastStars || now.stars > due.mostStars) {
        const std::string owed = due.leastStars == due.mostStars
                                     ? std::to_string(due.leastStars)
                                     : fmt::format("{} to {}", due.leastStars, due.mostStars);
        complain(due, fmt::format("{} stars were earned, not {}", now.stars, owed));
    }
    checkHearts(due, now);
    checkGoods(due, now);
}

void Ledger::checkHearts(const Due& due, const Balance& now) {
    const int refused = amountOf(due.refused, heart);
    if (due.leastHearts && now.hearts < *due.leastHearts + std::min(refused, 0)) {
        complain(due, fmt::format("{} hearts, not {}", now.hearts, *due.leastHearts + std::min(refused, 0)));
    }
    // Below the limit, the server refills on a schedule of its own, which the game need not have shown.
    const bool full = due.atKill.hearts >= std::max(due.atKill.heartsMaxMost, now.heartsMaxMost);
    const bool unlimited = due.atKill.heartTime <= 1 || now.heartTime <= 1;
    const int mostHearts =
        due.written.most.hearts + mostOwed(due, heart) + amountOf(due.mayOwe, heart) + std::max(refused, 0);
    if (full && !unlimited && !due.unbounded.contains(heart) && now.hearts > mostHearts) {
        complain(due, fmt::format("{} hearts, more than {}", now.hearts, mostHearts));
    }
}

/// The goods that the ledger saw shown are among those that the game owes, which may also owe some that were never
/// shown, or that the ledger could not tell from others of their kind.
int Ledger::mostOwed(const Due& due, const std::string& kind) {
    return std::max(amountOf(due.owed, kind), amountOf(due.owedByGame, kind));
}

void Ledger::checkGoods(const Due& due, const Balance& now) {
    for (const auto& [kind, held] : now.goods) {
        if (kind == "gold" && due.unbounded.contains("")) continue;
        const int refused = amountOf(due.refused, kind);
        const int least = amountOf(due.written.least.goods, kind) + amountOf(due.owed, kind) + std::min(refused, 0);
        const int most = due.unbounded.contains(kind) ? std::numeric_limits<int>::max()
                                                      : amountOf(due.written.most.goods, kind) + mostOwed(due, kind) +
                                                            amountOf(due.mayOwe, kind) + std::max(refused, 0);
        if (held < least) complain(due, fmt::format("{} {}, not {}", held, kind, least));
        if (held > most) complain(due, fmt::format("{} {}, more than {}", held, kind, most));
    }
}

}  // namespace tilepop::monkey
