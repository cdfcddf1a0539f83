#pragma once

#include "core/gameplay/gameObject/bonus/bonus.hpp"

namespace tilepop {

/// Blasts three by three cells. With a line it sweeps three rows and three columns; two bombs blast seven by seven.
class Bomb final : public Bonus {
public:
    enum class Origin {
        play,
        afterGame,  ///< A move left over from a won level: it scores when it is made, and is not in the statistics.
    };

    explicit Bomb(Board& board, Origin origin = Origin::play);

private:
    std::string idleAnimation(bool hovered) const override { return hovered ? "Bomb_Hover_loop" : "Bomb_loop"; }
    void trigger() override;
    void combine(Cell& tapped, BonusType other) override;

    void blowUp(Millis fuse, int radius, GridPos centre);
    void sweepCross(Millis fuse, GridPos centre);

    bool isAfterGame_;
};

}  // namespace tilepop
