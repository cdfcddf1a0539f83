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
// Just before a kill or a quit the ledger reads the records in memory, which the game has shown (the counters, the
// play button, the box); the restarted game, once it has settled with the faults paused, must hold exactly that plus
// what the open wins still owe:
//  - the stored level: past every level won, and never further than one past the last of them;
//  - the stars earned: those in memory plus the open wins' stars, exactly; a win killed before its result window was
//    shown owes one to three;
//  - the hearts: at least those in memory plus a heart for each open win, up to the limit that refilling reaches,
//    which is all that the game keeps without a login; and no more than that plus the hearts that time may have
//    brought by either clock, the device's or the server's, which refill alike but need not agree. That is not exact:
//    the ledger cannot tell when the game last refilled, and the server refills by its own clock. Nothing bounds them
//    while hearts are unlimited.
//
// It keeps no accounts where the monkey itself makes the records lie: in runs whose replies and save files lie, and on
// developer devices, whose tools set the level and the statistics anew.

#include "monkey/ledger.hpp"

#include "core/gameplay/board.hpp"
#include "core/shell.hpp"
#include "drive/level.hpp"
#include "monkey/checkup.hpp"

#include <fmt/format.h>

namespace tilepop::monkey {
namespace {

/// Longer than a login and its first exchange take when the network behaves.
constexpr Millis patience = 180s;
/// Long enough for the start-up and its first windows.
constexpr Millis leastSettling = 5s;

}  // namespace

Ledger::Balance Ledger::balance() const {
    Shell& shell = world_.shell();
    Data& data = shell.data;
    const umbo::Value box = data.misc().value("starbox");
    const umbo::Value hearts = data.misc().value("hearts");
    const LevelRecord level = data.level();
    return {.level = level.v,
            .levelsDone = level.v == level.max && data.misc().get(ulocal::wait_update) > 0,
            .stars = std::max(box["v"].integer().value_or(0), box["x"].integer().value_or(0)),
            .hearts = hearts["v"].integer().value_or(0),
            .heartsMax = hearts["max"].integer().value_or(data.cfg().heart.max),
            .heartTime = hearts["t"].integer().value_or(data.cfg().heart.time),
            .nextHeart = hearts["next"].integer64()};
}

int Ledger::Balance::refilledBy(EpochSeconds time) const {
    if (!nextHeart || *nextHeart > time) return hearts;
    const EpochSeconds count = 1 + (time - *nextHeart) / std::max(heartTime, 1);
    return static_cast<int>(std::clamp<EpochSeconds>(hearts + count, hearts, std::max(hearts, heartsMax)));
}

void Ledger::watch(int levelAtStart) {
    if (!keeps_) return;
    watchBoard(levelAtStart);
    const Balance now = balance();
    for (Win& win : wins_) close(win, now);
    std::erase_if(wins_, [](const Win& win) { return win.settled(); });
    last_ = now;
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
}

void Ledger::noteResult(int stars) {
    noteWin();
    wins_.back().stars = stars;
}

void Ledger::close(Win& win, const Balance& now) const {
    if (now.level > win.level || (now.level == win.level && now.levelsDone)) win.levelOpen = false;
    if (win.stars && now.stars >= win.before.stars + *win.stars) win.starsOpen = false;
    // Once hearts were spent, a returned one cannot be told from the rest.
    if (now.hearts != win.before.hearts) win.heartOpen = false;
}

void Ledger::beforeRestart() {
    if (!keeps_) return;
    watch(world_.shell().getCurrentLevel());
    Due due{.atKill = last_, .mostLevel = last_.level};
    due.leastStars = due.mostStars = last_.stars;
    int hearts = 0;
    for (const Win& win : wins_) {
        if (win.levelOpen) {
            due.won.push_back(win.level);
            due.mostLevel = std::max(due.mostLevel, win.level + 1);
        }
        if (win.starsOpen) {
            due.leastStars += win.stars.value_or(1);
            due.mostStars += win.stars.value_or(3);
        }
        if (win.heartOpen) ++hearts;
    }
    due.leastHearts = std::min(last_.hearts + hearts, std::max(last_.heartsMax, last_.hearts));
    due.heartsOwed = hearts;
    due_ = due;
}

void Ledger::afterRestart() {
    if (!keeps_ || !due_) return;
    const Due due = *std::exchange(due_, std::nullopt);
    wins_.clear();
    board_ = nullptr;
    if (!settle()) return;
    check(due);
    ++checks_;
    last_ = balance();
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

void Ledger::check(const Due& due) const {
    const Balance now = balance();
    const auto complain = [&](const std::string& what) {
        throw Fault{fmt::format("after a kill, {} (before it: level {}, {} stars, {} hearts)", what, due.atKill.level,
                                due.atKill.stars, due.atKill.hearts)};
    };
    for (const int won : due.won) {
        if (now.level <= won && !(now.level == won && now.levelsDone)) {
            complain(fmt::format("level {} was won but the game stands on level {}", won, now.level));
        }
    }
    if (now.level > due.mostLevel) complain(fmt::format("the game has gone on to level {}", now.level));
    if (now.stars < due.leastStars || now.stars > due.mostStars) {
        const std::string owed = due.leastStars == due.mostStars
                                     ? std::to_string(due.leastStars)
                                     : fmt::format("{} to {}", due.leastStars, due.mostStars);
        complain(fmt::format("{} stars were earned, not {}", now.stars, owed));
    }
    if (now.hearts < due.leastHearts) complain(fmt::format("{} hearts, not {}", now.hearts, due.leastHearts));
    const EpochSeconds deviceTime = world_.game().clock.now();
    const EpochSeconds latest = std::max(deviceTime, deviceTime - world_.clockError());
    const int mostHearts = due.atKill.refilledBy(latest) + due.heartsOwed;
    const bool unlimited = due.atKill.heartTime <= 1 || now.heartTime <= 1;
    if (!unlimited && now.hearts > mostHearts) complain(fmt::format("{} hearts, more than {}", now.hearts, mostHearts));
}

}  // namespace tilepop::monkey
