#pragma once

#include "core/gameplay/gameObject/types/luggage.hpp"

namespace tilepop {

/// A suitcase two cells wide, which falls only when both columns make room.
class Case final : public Luggage {
public:
    explicit Case(Board& board)
        : Luggage{board, {.kind = "case", .sizes = {2, 1}, .taskFlying = true, .deployDelayTime = 120ms}},
          img_{ui().placeImage(*this,
                               {.url = "res/gameplay/addons/wide/case.png", .x = cellPitch / 2, .w = 155, .h = 120})} {}

    /// Unlike a small piece, it falls through empty cells that are blocked.
    Cell* checkCollapseGlobal(int column, int fromRow) const override {
        Cell* landing = nullptr;
        for (int row = fromRow - 1; row >= 1; --row) {
            Cell* left = board().grid.at({column, row});
            const Cell* right = board().grid.at({column + 1, row});
            if (!left || !right) continue;
            if (!left->isEmpty() || !right->isEmpty()) break;
            landing = left;
        }
        return landing;
    }

private:
    void collect() override {
        audio().play("case_destroy");
        audio().play("case_end2", {.delay = 620ms});
        tweens().cancel(img_);
        if (!globalCountInc({}, {.img = &img_})) fadeAway(node(), img_);
        destroy(Counted::no);
    }

    void shake() override { tilepop::shake(tweens(), img_, 2, 200ms, {.scale = 0.1f, .rotation = 20}); }

    Image& img_;
};

}  // namespace tilepop
