/*
 * Plays a board frame by frame: it waits until a tap is wanted, picks a move, touches the cell and
 * checks the invariants before and after. A fault, once set, ends every wait and so the play.
 */
#include "bot/player.hpp"

#include "bot/invariants.hpp"
#include "bot/judge.hpp"
#include "core/gameplay/board.hpp"
#include "core/gameplay/tasks.hpp"
#include "hosts/headless/headlessHost.hpp"

namespace tilepop::bot {
namespace {

/// Two minutes: no chain of effects takes that long.
constexpr int patienceInFrames = 120 * 60;
/// A tutorial takes one tap for itself; more than a few that do nothing mean a board that is deaf.
constexpr int mostIdleTaps = 3;
/// Settles ties between moves.
constexpr float whim = 0.25f;

}  // namespace

Player::Player(HeadlessHost& host, Board& board, const Style& style)
    : host_{host}, board_{board}, style_{style}, random_{style.seed} {}

void Player::play() {
    waitUntil([this] { return !board_->gate.isBlocked || board_->ending.isGameOver(); });
    while (waitUntil([this] { return board_->ending.isGameOver() || wantsToTap(); })) {
        check();
        if (board_->ending.isGameOver() || !goesOn()) return;

        // No move on a busy board is no fault; the loop then waits at least one more frame and
        // judges again.
        if (const Cell* cell = choose()) {
            tap(*cell);
        } else if (isAtRest(*board_)) {
            fault_ = "the board rests without a move";
        }
    }
}

bool Player::waitUntil(const std::function<bool()>& condition) {
    for (int waited = 0; goesOn(); ++waited) {
        host_.frames();
        ++frames_;
        // The frame may have ended the board, so the handle is tested before the condition, which
        // uses it.
        if (board_ && condition()) return true;
        if (waited == patienceInFrames) fault_ = "the board is stuck";
    }
    return false;
}

bool Player::goesOn() const {
    return board_ && fault_.empty() && (!style_.leaveAfter || frames_ < *style_.leaveAfter);
}

bool Player::wantsToTap() {
    return isAtRest(*board_) || (style_.hurry > 0 && random_.fraction() < style_.hurry);
}

const Cell* Player::choose() {
    std::vector<Move> moves = judgeMoves(*board_);
    if (moves.empty()) return nullptr;
    // Even a careless choice is taken from the judged moves, so it is still a tap that should act.
    if (random_.fraction() < style_.carelessness) return random_.pick(moves).cell;

    // With a whim of at most 0.25, moves rated 41 and 41.1 may change places, but 41 and 42 do
    // not.
    for (Move& move : moves) move.worth += random_.between(0, whim);
    return std::max_element(moves.begin(), moves.end(), [](Move a, Move b) { return a.worth < b.worth; })->cell;
}

void Player::tap(const Cell& cell) {
    const bool wasAtRest = isAtRest(*board_);
    const int movesBefore = board_->tasks.moves();
    const int scoreBefore = board_->tasks.score();

    const Vec2 point = cell.bgGroup.localToContent();
    host_.press(point);
    host_.release(point);

    // A tap must spend a move or leave the score alone. Idle taps count only if the board was at
    // rest, and the fourth without a spent move in between is a fault.
    if (board_->tasks.moves() < movesBefore) {
        ++movesMade_;
        idleTaps_ = 0;
    } else if (board_->tasks.score() != scoreBefore) {
        fault_ = "a tap acted without spending a move";
    } else if (wasAtRest && ++idleTaps_ > mostIdleTaps) {
        fault_ = "the board takes no taps";
    }
    check();
}

void Player::check() {
    if (fault_.empty()) fault_ = brokenInvariant(*board_);
}

}  // namespace tilepop::bot
