/*
 * Sets up a StagedPiece with two stages and adds the juice and sound of a bite.
 */
#pragma once

#include "core/gameplay/gameObject/types/stagedPiece.hpp"

namespace tilepop {

/// Takes two bites.
class Strawberry final : public StagedPiece {
public:
    explicit Strawberry(Board& board)
        : StagedPiece{board, {.kind = "strawberry"}, {.count = 2, .size = {85, 90}, .y = -5}} {}

private:
    // Runs at both bites, 2 to 1 and 1 to 0, the second time just before destroy().
    void onStageLost() override {
        splash(node(), {.image = "res/particles/blots.png", .size = 160});
        burst({"strawberry"});
        audio().play("strawberry_dec", {.delay = 1ms});
    }
};

}  // namespace tilepop
