/*
 * Fires a bomb alone or as the stronger half of a combination. Each way puts its strike behind a
 * fuse on the gate and starts the matching last animation at once, so the blast lands while that
 * plays.
 */
#include "core/gameplay/gameObject/bonus/bomb.hpp"

#include "core/gameplay/board/grid.hpp"
#include "utils/audio.hpp"

namespace tilepop {

Bomb::Bomb(Board& board, Origin origin)
    : Bonus{board, "bomb", BonusType::bomb}, isAfterGame_{origin == Origin::afterGame} {
    playIdle();
    if (isAfterGame_) {
        // Scores now and then switches scoring off, so that firing it later does not add the same
        // points again.
        incScore();
        dontIncScore();
    }
}

void Bomb::trigger() {
    blowUp(200ms, 1, node().pos);
    if (!isAfterGame_) countFired();
    playOut("Bomb_1_Activation");
}

void Bomb::combine(Cell& tapped, BonusType other) {
    if (other == BonusType::line) {
        audio().play("bomb_rocket");
        sweepCross(870ms, tapped.pos);
        playOutBlocking("Rocket-Bomb_Activation");
    } else {
        audio().play("bomb_bomb");
        blowUp(1s, 3, tapped.pos);
        playOut("Bomb_2_Activation");
    }
}

void Bomb::blowUp(Millis fuse, int radius, GridPos centre) {
    const std::string_view sound = isAfterGame_ ? "bomb_explode_end" : "bomb_explode";
    // Captures copies and no `this`, so the strike does not depend on the bomb still existing when
    // the fuse ends.
    gate().blockFor(fuse, [&audio = audio(), sound, striker = striker(), centre, radius, bomb = node().pos] {
        audio.play(sound);
        striker.blowUp(centre, radius, bomb);
    });
}

// The rows leave out the middle, which the columns strike.
void Bomb::sweepCross(Millis fuse, GridPos centre) {
    gate().blockFor(fuse, [striker = striker(), centre] {
        // With the centre at column 1, offset -1 gives column 0, which is left out: a sweep has to
        // start on the board.
        for (const int offset : {-1, 0, 1}) {
            const GridPos origin = centre + GridPos{offset, 0};
            if (Grid::contains(origin)) striker.removeAlongLine(origin, Direction::vertical);
        }
        for (const int offset : {-1, 0, 1}) {
            const GridPos origin = centre + GridPos{0, offset};
            if (Grid::contains(origin)) striker.removeAlongLine(origin, Direction::horizontal, Striker::Near::skip);
        }
    });
}

}  // namespace tilepop
