/*
 * Sets up the staged base class with three stages and a 77 by 77 picture, and adds only a shake.
 */
#pragma once

#include "core/gameplay/gameObject/types/stagedPiece.hpp"

namespace tilepop {

/// Takes three quiet bites.
class Cheese final : public StagedPiece {
public:
    explicit Cheese(Board& board) : StagedPiece{board, {.kind = "cheese"}, {.count = 3, .size = {77, 77}}} {}

private:
    void shake() override { tilepop::shake(tweens(), *this, 4, 200ms, {.scale = 0.08f, .rotation = 15}); }
};

}  // namespace tilepop
