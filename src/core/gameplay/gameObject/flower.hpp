/*
 * Adds up pops next door and struck cells in one count, stage_, and plays the loss of the petal
 * with that number. The last loss holds the gate until its animation ends, and only then destroys
 * the piece. The flower is drawn in an overhang kept in the top group of the cell, apart from the
 * box, so it needs its own placing and removal.
 */
#pragma once

#include "core/gameplay/pieceArt.hpp"

namespace tilepop {

/// Has nine petals, and loses one to every cube that pops next door and for every cell of it that is struck.
class Flower final : public GameObject {
public:
    explicit Flower(Board& board)
        : GameObject{board, {.kind = "flower", .sizes = {2, 2}}},
          box_{ui().placeImage(*this, {.url = "res/gameplay/gameObjects/flower/box.png",
                                       .x = squareArt.x,
                                       .y = squareArt.y,
                                       .w = 153,
                                       .h = 173})},
          overhang_{add<Overhang>(*this)},
          flower_{ui().loadSkeleton(overhang_, {.dir = "res/gameplay/gameObjects/flower/",
                                                .name = "Flower",
                                                .x = squareArt.x,
                                                .y = squareArt.y,
                                                .scale = figureScale,
                                                .animation = "idle1"})} {}

    // Has no limit per turn, so three cubes popping next door cost three petals.
    void onNearRemove(const Pop& /*pop*/) override { incStage(); }

private:
    static constexpr int petals = 9;

    // The top group belongs to the cell, so this has to wait until the piece is placed in one.
    void onPlaced() override { node().topGroup.insert(overhang_); }

    bool onRemove(const Hit& /*hit*/) override {
        incStage();
        return false;
    }

    void incStage() {
        // Hits that come during the last animation stop here, so the gate is not blocked twice nor
        // the piece destroyed twice.
        if (stage_ == petals) return;
        ++stage_;
        shake();
        audio().play("flower_dec", {.delay = 30ms});
        const std::string shed = fmt::format("out{}", stage_);
        // The first loss plays out1 and then idle2, the eighth out8 and then idle9.
        if (stage_ < petals) return playThenLoop(flower_, shed, fmt::format("idle{}", stage_ + 1));

        gate().incBlocking();
        flower_.setAnimationByName(0, shed, false);
        onNextComplete(flower_, [this] {
            // The piece goes before the gate is released, so whatever was waiting finds it gone.
            destroy();
            gate().decBlocking();
        });
    }

    void onDestroy() override {
        audio().play("flower_destroy");
        burst({"rack1", "rack2"}, squareCentre);
        // Since onPlaced moved the overhang out of the piece, it is removed separately.
        overhang_.kill();
    }

    void shake() override {
        tilepop::shake(tweens(), flower_, 3, 200ms, {.scale = -0.1f, .rotation = 5});
        tilepop::shake(tweens(), box_, 3, 400ms, {.scale = -0.1f, .rotation = -5});
        ui().emitter(board().G, "leaf", {.x = getCenterPos().x, .y = getCenterPos().y});
    }

    Image& box_;
    Overhang& overhang_;
    SkeletonObject& flower_;
    int stage_ = 0;
};

}  // namespace tilepop
