/*
 * Defines a staged piece with four stages that, each time it loses one, plays a short delayed
 * sound, splashes a blot and bursts.
 */
#pragma once

#include "core/gameplay/gameObject/types/stagedPiece.hpp"

namespace tilepop {

/// Takes four bites.
class Apple final : public StagedPiece {
public:
    explicit Apple(Board& board) : StagedPiece{board, {.kind = "apple"}, {.count = 4, .size = {85, 90}, .y = -5}} {}

private:
    void onStageLost() override {
        audio().play("apple_dec", {.delay = 10ms});
        splash(node(), {.image = "res/particles/blot.png"});
        burst({"apple"});
    }
};

}  // namespace tilepop
