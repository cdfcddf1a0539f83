#pragma once

#include "core/gameplay/terms.hpp"

namespace tilepop {

class Board;

enum class Direction { horizontal, vertical };

/// The ways in which a bonus strikes the board. It is a value, so the strikes go on when the bonus itself is gone.
class Striker {
public:
    explicit Striker(Board& board);

    enum class Near { hit, skip };
    /// A rocket each way from `origin` along its row or column. `Near::skip` spares the origin and the cells beside it.
    void removeAlongLine(GridPos origin, Direction direction, Near near = Near::hit) const;
    /// Hits the square around `centre` at once, and pushes the cells around that away from `bomb`.
    void blowUp(GridPos centre, int radius, GridPos bomb) const;
    /// Hits every cell, in a wave that spreads from `centre`.
    void removeAll(GridPos centre) const;

private:
    void nodeRemove(GridPos pos) const;
    void sendSparks(GridPos origin, Direction direction) const;
    void shakeNode(GridPos pos, int radius, GridPos bomb) const;

    Board* board_;
    Source source_;
};

}  // namespace tilepop
