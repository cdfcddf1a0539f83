#pragma once

#include "engine/lifetime.hpp"
#include "engine/random.hpp"

#include <optional>
#include <string>

namespace tilepop {
class Board;
class Cell;
class HeadlessHost;
}  // namespace tilepop

namespace tilepop::bot {

struct Style {
    /// Of the bot's own choices; the game has its own.
    std::uint64_t seed = 1;
    /// The share of moves that it makes at random, not by the goals.
    double carelessness = 0;
    /// The chance, in each frame in which the board is still busy, that it taps all the same.
    double hurry = 0;
    /// It walks away after this many frames, whatever is going on.
    std::optional<int> leaveAfter;
};

/// Plays a board that has been started, by real touches, and checks its invariants around every move.
class Player {
public:
    Player(HeadlessHost& host, Board& board, const Style& style = {});

    /// Plays until the game is over (more moves may be on offer), something is wrong, or it is time to leave.
    void play();
    /// Runs frames until `condition` holds, with the same other reasons to stop; true when it holds.
    bool waitUntil(const std::function<bool()>& condition);

    /// What went wrong; empty when all is well.
    const std::string& fault() const { return fault_; }
    int movesMade() const { return movesMade_; }
    int frames() const { return frames_; }

private:
    bool goesOn() const;
    bool wantsToTap();
    const Cell* choose();
    void tap(const Cell& cell);
    void check();

    HeadlessHost& host_;
    Handle<Board> board_;
    Style style_;
    Random random_;
    std::string fault_;
    int movesMade_ = 0;
    int frames_ = 0;
    int idleTaps_ = 0;
};

}  // namespace tilepop::bot
