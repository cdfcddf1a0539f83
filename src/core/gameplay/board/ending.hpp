#pragma once

#include "engine/lifetime.hpp"
#include "engine/time.hpp"

#include <map>
#include <string>

namespace tilepop {

class Board;
class BonusTime;

/// Counts by key: "cubes" and "cubes1" to "cubes6", "b1" to "b3", and the combinations "b1b1" to "b3b3".
using LevelStats = std::map<std::string, int>;

struct LevelOutcome {
    bool won = false;
    int stars = 0;
    int score = 0;
    LevelStats stats;
};

/// How a level ends, as far as the board is concerned. The windows are the business of whoever sets the callbacks.
class Ending {
public:
    /// The moves are spent with a goal open; answer with `continueWith` or `runGameEnd`. Without it the level is lost.
    Callback onOutOfMoves;
    /// The level is won or lost for good.
    Callback onGameEnd;
    /// The last animation has played, and the result may be shown.
    std::function<void(const LevelOutcome&)> onResult;

    explicit Ending(Board& board) : board_{board} {}

    /// Also true while more moves are on offer.
    bool isGameOver() const { return state_ != State::playing; }
    /// No offer can take the level up again.
    bool hasEnded() const { return isGameOver() && state_ != State::outOfMoves; }
    bool isGameWon() const { return state_ == State::won; }

    /// The board has come to rest: ends the level if its goals are met or its moves spent.
    void test();
    /// The same once the game is over, which the bonus time waits for.
    void onGameOverBoardCollapse() const;

    void continueWith(int moves);
    void runGameEnd(bool won);
    /// The player is leaving: whatever still moves decides nothing.
    void abandon();

private:
    enum class State { playing, outOfMoves, lost, won, abandoned };

    void celebrate();
    void reportAfter(Millis delay);

    Board& board_;
    State state_ = State::playing;
    Handle<BonusTime> bonusTime_;
};

}  // namespace tilepop
