#pragma once

#include "core/gameplay/gameObject/bonus/bonus.hpp"

namespace tilepop {

class Basic;

/// Draws in every cube of its colour. With a line or a bomb it leaves one of those in the place of each cube; two fans
/// strike the whole board.
class Fan final : public Bonus {
public:
    Fan(Board& board, int color);

private:
    std::string idleAnimation(bool hovered) const override { return hovered ? "Spinner_Hover_loop" : "Spinner_loop"; }
    void trigger() override;
    void combine(Cell& tapped, BonusType other) override;

    /// `leaves` is what it puts in the place of each cube.
    void spin(std::optional<BonusType> leaves);
    /// The colour sweep: its cubes take off one after another.
    void sameColorNodesIterator(std::optional<BonusType> leaves);
    std::vector<Basic*> claimCubes();
};

}  // namespace tilepop
