/*
 * Builds a random board and plays it roughly, with taps and boosters that need not wait for the
 * last effect to end. Every wait goes through `watchUntil`, which checks the invariants as it goes
 * and keeps the first fault, and that fault ends the play. Now and then the player pauses until
 * the board is calm and looks for art left out of place.
 */
#include "bot/randomBoards.hpp"

#include "bot/invariants.hpp"
#include "bot/randomLayout.hpp"
#include "bot/table.hpp"
#include "core/gameplay/booster/effects.hpp"
#include "core/gameplay/gameObject/types/stateChanging.hpp"

#include <fmt/format.h>

namespace tilepop::bot {
namespace {

/// No move takes this long to play out, nor does the bonus time.
constexpr Millis patience = 60s;
/// After this long at rest, every wobble and flight has ended.
constexpr Millis calm = 2s;
/// After one action in so many, the level is left with whatever is still under way.
constexpr int leavingOdds = 200;

// Judged on the live board, not on a sketch: a bonus counts alone, anything else needs a chain of
// at least two.
bool isMove(const Cell& cell) {
    const auto* piece = cell.goAs<StateChanging>();
    return piece && !cell.isBlocked() && (piece->is_a("bonus") || piece->getSiblingsChain().size() > 1);
}

bool isAskew(const Node& art) {
    return art.position() != Vec2{} || art.xScale != 1 || art.yScale != 1 || art.rotation != 0 || art.alpha != 1;
}

/// An animation that was cut short must not leave its mark.
std::string strayArt(const Board& board) {
    for (const Cell* cell : board.grid.cells()) {
        const GameObject* piece = cell->go();
        if (cell->g.position() != cell->position())
            return fmt::format("cell {}, {} has moved", cell->pos.x, cell->pos.y);
        // A piece that covers several cells is looked at only from the cell that is its node, so
        // it is not judged against the others.
        if (!piece || &piece->node() != cell) continue;
        // A cloud may hide its piece, so being invisible is a fault only without one.
        if (isAskew(*piece) || (!piece->visible && !cell->addon_is_a("cloud"))) {
            return fmt::format("the {} at {}, {} is not drawn in its place", piece->name(), cell->pos.x, cell->pos.y);
        }
    }
    return {};
}

class RoughPlayer {
public:
    RoughPlayer(Table& table, Random& random) : table_{table}, board_{table.board()}, random_{random} {}

    std::string play() {
        board_.start({{"b1", random_.range(0, 1)}, {"b2", random_.range(0, 1)}, {"b3", random_.range(0, 1)}});
        table_.wait(250ms);
        while (fault_.empty() && !table_.outcome) {
            watchUntil([this] { return !board_.gate.isBlocked || table_.outcome; });
            if (fault_.empty() && !table_.outcome) act();
            if (random_.range(1, leavingOdds) == 1) break;
        }
        return fault_;
    }

private:
    void act() {
        // Of 20 equal chances, 2 go to a close look, 3 to a booster, 3 to a tap on any cell at all
        // and 12 to a proper move.
        const int whim = random_.range(1, 20);
        if (whim <= 2) return lookClosely();

        const std::vector<Cell*> moves = board_.grid.cellsWhere(isMove);
        if (whim <= 5) {
            useBooster(*random_.pick(board_.grid.cells()));
        } else if (whim <= 8) {
            tap(*random_.pick(board_.grid.cells()));
        } else if (!moves.empty()) {
            tap(*random_.pick(moves));
        } else if (isAtRest(board_)) {
            fault_ = "the board rests without a move";
        }
        // Up to 400 ms, often too short for the effects to end, so the next action can fall in the
        // midst of them.
        watchFor(random_.range(0, 400) * 1ms);
    }

    void tap(const Cell& cell) {
        const Vec2 point = cell.bgGroup.localToContent();
        table_.press(point);
        table_.release(point);
    }

    void useBooster(const Cell& cell) {
        board_.taps.setBoosterMode(random_.pick(boosterKinds()).effect);
        tap(cell);
        // Set back at once, so that a booster which the tap did not use cannot carry over to the
        // next tap.
        board_.taps.setNormalMode();
    }

    void lookClosely() {
        Millis busyAt = table_.engine.time();
        watchUntil([&] {
            // Starts the count again whenever the board is busy. If it rests at 1 s but stirs
            // until 2.5 s, the look comes after 4.5 s.
            if (!isAtRest(board_)) busyAt = table_.engine.time();
            return table_.engine.time() - busyAt > calm;
        });
        if (fault_.empty() && !board_.ending.isGameOver()) fault_ = strayArt(board_);
    }

    void watchFor(Millis time) {
        watchUntil([this, end = table_.engine.time() + time] { return table_.engine.time() > end; });
    }

    void watchUntil(const std::function<bool()>& condition) {
        // A fault also ends the wait, and counts as success there, so it is not overwritten by
        // "the board is stuck". Callers must therefore test `fault_` before they rely on their
        // condition.
        const auto isOver = [&] {
            if (fault_.empty()) fault_ = brokenInvariant(board_);
            return !fault_.empty() || condition();
        };
        if (!table_.waitUntil(isOver, patience)) fault_ = "the board is stuck";
    }

    Table& table_;
    Board& board_;
    Random& random_;
    std::string fault_;
};

}  // namespace

std::string playRandomBoard(Table& table, std::uint64_t seed) {
    // One generator draws the layout and then the play, so a change in how many numbers the layout
    // takes also changes the taps for the same seed.
    Random random{seed};
    if (!table.build(randomLayout(random), seed)) return "the board cannot be built";
    return RoughPlayer{table, random}.play();
}

}  // namespace tilepop::bot
