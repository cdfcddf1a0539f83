/*
 * Rearranges the cubes in two stages: first the cells get their new pieces at once, with a record
 * of where each cube came from, then every moved cube slides there from its old place. Between the
 * stages the groups are recounted, and a pair is forced if there is still no move. The slides hold
 * the collapse back, so the last arrival starts it and with it the next rest check.
 */
#include "core/gameplay/board/shuffle.hpp"

#include "core/gameplay/board.hpp"
#include "core/gameplay/gameObject/basic.hpp"
#include "utils/takeAtRandom.hpp"
#include "utils/ui.hpp"

namespace tilepop {
namespace {

using Cubes = std::vector<Basic*>;

bool isLooseCube(const GameObject& piece) {
    const auto* cube = dynamic_cast<const Basic*>(&piece);
    return cube && !cube->isCollapsing() && !cube->notEmitting;
}

class Shuffle {
public:
    explicit Shuffle(Board& board) : board_{board}, random_{board.ui.engine.random} {}

    void swapAtRandom() {
        Cubes cubes = looseCubes();
        // With an odd number of cubes the last one stays where it is.
        while (cubes.size() >= 2) {
            Basic& first = *takeAtRandom(cubes, random_);
            swap(first, *takeAtRandom(cubes, random_));
        }
    }

    /// Brings two cubes of one colour together; failing that, repaints a cube.
    void forcePair() {
        const Cubes all = looseCubes();
        const Basic* wellPlaced = nullptr;
        for (Cubes untried = all; !untried.empty();) {
            const Basic& cube = *takeAtRandom(untried, random_);
            const std::vector<Cell*> nearby = cube.node().getNearby(isLooseCube);
            // Kept as a fallback for when no cube has both a loose neighbour and a partner of its
            // colour.
            if (!wellPlaced && nearby.size() >= 2) wellPlaced = &cube;

            Cubes partners = all;
            std::erase_if(partners, [&cube](const Basic* other) { return other == &cube || other->type != cube.type; });
            if (nearby.empty() || partners.empty()) continue;
            Basic& partner = *random_.pick(partners);
            // The partner takes the place of a neighbour, which puts it beside `cube`.
            return swap(*random_.pick(nearby)->goAs<Basic>(), partner);
        }
        if (wellPlaced) repaintNeighbourOf(*wellPlaced);
    }

    void slide() const {
        for (const Move& move : moves_) slide(*move.cube, *move.from);
    }

private:
    struct Move {
        Basic* cube;
        const Cell* from;
    };

    Cubes looseCubes() const {
        Cubes cubes = board_.basicArr();
        std::erase_if(cubes, [](const Basic* cube) { return !isLooseCube(*cube); });
        return cubes;
    }

    void swap(Basic& first, Basic& second) {
        // Both cells are looked up before either gets its new piece.
        Cell& firstCell = leave(first);
        Cell& secondCell = leave(second);
        firstCell.setGameObject(second);
        secondCell.setGameObject(first);
    }

    /// Its cell, which is remembered if this is the cube's first move.
    Cell& leave(Basic& cube) {
        const auto isIts = [&cube](const Move& move) { return move.cube == &cube; };
        // A cube can be swapped twice, at random and then by `forcePair`. If it goes from A to B
        // to C, only A is kept, so it slides once, from A to C.
        if (std::none_of(moves_.begin(), moves_.end(), isIts)) moves_.push_back({&cube, &cube.node()});
        return cube.node();
    }

    void repaintNeighbourOf(const Basic& cube) {
        const std::vector<Cell*> nearby = cube.node().getNearby(isLooseCube);
        random_.pick(nearby)->go()->setParams({{cube.color()}});
    }

    void slide(Basic& cube, const Cell& from) const {
        Gate& gate = board_.gate;
        gate.incTempBlocking();
        const Callback arrive = [&gate, piece = Handle{cube}] {
            // The board owns the tween, so this may run after the piece has gone; the counter has
            // to come down all the same.
            if (piece) piece->position({});
            gate.decTempBlocking();
        };

        board_.ui.tweens.cancel(cube);
        // The cube already belongs to the new cell, so its offset puts it back where it was: from
        // x 100 to x 300 it starts at -200.
        cube.position(from.position() - cube.node().position());
        board_.ui.tweens.to(
            cube, {.position = Vec2{}},
            {.time = 700ms, .easing = Easing::inOutBack, .owner = &board_, .onComplete = arrive, .onCancel = arrive});
    }

    Board& board_;
    Random& random_;
    std::vector<Move> moves_;
};

}  // namespace

void shuffle(Board& board) {
    board.ui.audio.play("booster_shuffle");
    // Keeps the collapse from starting before the slides have raised the counter themselves. If no
    // cube moves, the matching call at the end starts it.
    board.gate.incTempBlocking();
    board.gate.isBlocked = true;

    Shuffle cubes{board};
    cubes.swapAtRandom();
    // `noAvailableMoves` only knows the last recount, so the new places have to be counted first.
    board.cycle.checkBoardPowerups();
    if (board.cycle.noAvailableMoves()) {
        cubes.forcePair();
        board.cycle.checkBoardPowerups();
    }
    cubes.slide();

    board.gate.decTempBlocking();
}

}  // namespace tilepop
