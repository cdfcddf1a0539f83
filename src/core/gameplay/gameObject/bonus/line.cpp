/*
 * Sweeps a row or column from its own cell, or both from the tapped cell when combined, and builds
 * its animation names from its direction.
 */
#include "core/gameplay/gameObject/bonus/line.hpp"

#include "engine/random.hpp"
#include "utils/audio.hpp"

namespace tilepop {

Line::Line(Board& board, std::optional<Direction> direction)
    : Bonus{board, "line", BonusType::line},
      dir_{direction ? *direction : random().pick(std::array{Direction::horizontal, Direction::vertical})} {
    // Needs `dir_` to be set already, as the name of the loop depends on it.
    playIdle();
}

std::string Line::rocketAnimation(std::string_view action) const {
    return (dir_ == Direction::horizontal ? "RocketHorizon_" : "RocketVertically_") + std::string{action};
}

std::string Line::idleAnimation(bool hovered) const {
    return rocketAnimation(hovered ? "Hover_loop" : "loop");
}

void Line::trigger() {
    audio().play("rocket_explode");
    striker().removeAlongLine(node().pos, dir_);
    countFired();
    playOut(rocketAnimation("Activation"));
}

// The other bonus is never stronger and a line is the weakest, so it can only be another line.
void Line::combine(Cell& tapped, BonusType /*other*/) {
    audio().play("rocket_rocket");
    striker().removeAlongLine(tapped.pos, Direction::horizontal);
    striker().removeAlongLine(tapped.pos, Direction::vertical);
    playOutBlocking("Rocket-Rocket_Activation");
}

}  // namespace tilepop
