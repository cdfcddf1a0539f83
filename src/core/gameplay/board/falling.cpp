/*
 * Moves the falling pieces in every frame and tells the turn cycle when the last has landed. `add`
 * raises the waiting counter and `finish` lowers it, so an entry must leave the list through
 * `finish`.
 */
#include "core/gameplay/board/falling.hpp"

#include "core/gameplay/board.hpp"
#include "core/gameplay/gameObject/types/implements/collapsible.hpp"
#include "utils/ui.hpp"

namespace tilepop {
namespace {

constexpr Millis waitPerRow = 15ms;

/// The row at whose height it is seen.
float heightOf(const Collapsible& piece) {
    // A piece bound for row 3 with 2.5 rows to fall is seen at 5.5.
    return static_cast<float>(piece.node().pos.y) + piece.rowsToFall();
}

}  // namespace

Falling::Falling(Board& board) : board_{board} {
    board.ui.engine.events.listen<FrameEvent>(board, [this](const FrameEvent& frame) { listener(frame); });
}

void Falling::add(Collapsible& piece, float delay) {
    falls_.push_back({piece, board_.ui.engine.time() + delay * waitPerRow});
    board_.gate.incWaiting();
}

void Falling::track(Collapsible& piece, float delay) {
    if (tracked_) {
        const Collapsible* current = tracked_->get();
        if (!current || current->isDestroyed()) return;
        // With `topBorderDY` at 0 and the tracked piece at height 13, a delay of 12 changes
        // nothing and one of 13 takes over.
        if (delay + static_cast<float>(board_.grid.topBorderDY()) <= heightOf(*current) - 1) return;
    }
    tracked_ = piece;
}

float Falling::getLastFallingDn() const {
    const Collapsible* piece = tracked_ ? tracked_->get() : nullptr;
    return piece && !piece->isDestroyed() ? std::max(heightOf(*piece) - spawnRow, 0.f) : 0;
}

// By index, because a landing may start further falls.
void Falling::listener(const FrameEvent& frame) {
    for (std::size_t index = 0; index < falls_.size();) {
        const Entry& fall = falls_[index];
        // An entry whose piece is gone also ends once its start time has come, or the counter
        // would stay raised.
        const bool isOver =
            fall.startTime <= frame.time && (!fall.piece || fall.piece->updateCollapseDeltaTime(frame.step));
        if (isOver) {
            finish(index);
        } else {
            ++index;
        }
    }
}

void Falling::finish(std::size_t index) {
    const Handle<Collapsible> piece = falls_[index].piece;
    // Erased before the landing runs, since that may add entries; if it does, the collapse is not
    // over yet.
    falls_.erase(falls_.begin() + static_cast<std::ptrdiff_t>(index));
    if (piece) piece->collapseAnimation();
    board_.gate.waitingSem.dec();
    if (!falls_.empty()) return;

    tracked_.reset();
    board_.cycle.onBoardCollapseEnd();
}

}  // namespace tilepop
