#pragma once

#include "engine/display/group.hpp"
#include "engine/time.hpp"

namespace tilepop {

class Board;
class Cell;

/// The celebration of a won level: the logo plays, each move left flies from the counter onto a cube and becomes a
/// bomb, and then every bonus on the board goes off. A touch after the logo skips the rest.
class BonusTime final : public Group {
public:
    /// Called once, with how long to wait before showing the result.
    using Done = std::function<void(Millis pause)>;

    BonusTime(Board& board, Done done);

    /// The last bonus has fired and the board is at rest.
    void finish() { end(1s); }

private:
    void playLogo();
    void begin();
    void scheduleBombs(std::vector<Cell*> cubeCells);
    void launch(Cell& cell);
    void land(Cell& cell);
    void fireBonuses();
    void scoreMoves(int count);
    void skip();
    void end(Millis pause);

    Board& board_;
    Done done_;
    /// The cells whose bonuses are to fire, in that order.
    std::vector<Cell*> bonusCells_;
    /// Launched or not, they have yet to land.
    int bombsToLand_ = 0;
};

}  // namespace tilepop
