#pragma once

#include "core/gameplay/gameObject/types/steppingPiece.hpp"
#include "core/gameplay/pieceArt.hpp"

namespace tilepop {

struct Stages {
    int count;
    Vec2 size;
    float y = 0;
};

/// Food that loses a stage at each step, and has a picture for each: "1.png" in the folder of its kind is the last.
class StagedPiece : public SteppingPiece {
protected:
    StagedPiece(Board& board, const Traits& traits, const Stages& stages)
        : SteppingPiece{board, traits},
          stage_{stages.count},
          image_{ui().placeImage(*this, {.url = picture(), .y = stages.y, .w = stages.size.x, .h = stages.size.y})} {}

    /// The steps that it has left.
    int stage() const { return stage_; }
    /// Also for the last.
    virtual void onStageLost() {}

    void shake() override { tilepop::shake(tweens(), *this, 2, 400ms, {.scale = 0.5f, .rotation = 30}); }

private:
    void step() final { decStage(); }

    void decStage() {
        --stage_;
        onStageLost();
        if (stage_ == 0) return destroy();
        shake();
        image_.picture = ui().picture(picture());
    }

    std::string picture() const { return fmt::format("res/gameplay/gameObjects/{}/{}.png", name(), stage_); }

    int stage_;
    Image& image_;
};

}  // namespace tilepop
