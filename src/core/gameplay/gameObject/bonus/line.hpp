#pragma once

#include "core/gameplay/gameObject/bonus/bonus.hpp"

namespace tilepop {

/// A rocket that sweeps its row or its column. Two of them sweep both.
class Line final : public Bonus {
public:
    /// Without a direction it takes either.
    explicit Line(Board& board, std::optional<Direction> direction = {});

    Direction dir() const { return dir_; }

private:
    std::string idleAnimation(bool hovered) const override;
    void trigger() override;
    void combine(Cell& tapped, BonusType other) override;

    std::string rocketAnimation(std::string_view action) const;

    Direction dir_;
};

}  // namespace tilepop
