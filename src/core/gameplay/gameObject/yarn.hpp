/*
 * Builds four coloured balls from the level's parameters, removes them one by one as they are
 * taken, and destroys the basket after the last. Each ball is kept in items_ as a colour with its
 * skeleton. That list also drives the reading of parameters and tells when the basket is empty.
 */
#pragma once

#include "core/gameplay/gameObject/types/colorRack.hpp"
#include "core/gameplay/pieceArt.hpp"

namespace tilepop {

/// A basket of four balls that is merely in the way. A blast takes a ball for each cell that it strikes.
class Yarn final : public ColorRack<SkeletonObject> {
public:
    explicit Yarn(Board& board) : ColorRack{board, {.kind = "yarn", .sizes = {2, 2}}} {
        ui().placeImage(
            *this, {.url = "res/gameplay/gameObjects/yarn/bg.png", .x = squareArt.x, .y = -48.36, .w = 154, .h = 174});
    }

    /// The four colours, each from 2 to 5.
    void setParams(const Params& params) override {
        // The growing list supplies the parameter index, so items_ has to be empty on entry for
        // the seats to read parameters 1 to 4 in order. A parameter of 9 is clamped to 5 and gets
        // skins[3], "YarnYellow".
        for (const Vec2 seat : seats) {
            const int color = std::clamp(params.get(items_.size() + 1), firstColor, lastColor);
            SkeletonObject& ball = ui().loadSkeleton(*this, {.dir = "res/skeletons/objects/yarn/",
                                                             .name = "Yarn",
                                                             .x = seat.x,
                                                             .y = seat.y,
                                                             .scale = figureScale,
                                                             .animation = "loop",
                                                             .skin = skins[color - firstColor]});
            items_.push_back({color, &ball});
        }
    }

private:
    static constexpr int firstColor = 2;
    static constexpr int lastColor = 5;
    static constexpr std::array skins{"YarnBlue", "YarnRed", "YarnGreen", "YarnYellow"};
    static constexpr Vec2 seats[]{{73, -63}, {5, -63}, {73, 10}, {5, 10}};

    void onTaken(const Item& ball) override { removeYarn(*ball.art); }

    void removeYarn(SkeletonObject& ball) {
        ball.setAnimationByName(0, "out", false);
        // The ball has to have left items_ by now, so that an empty list marks the last one.
        // Earlier balls just remove themselves when "out" ends.
        if (!items_.empty()) return onNextComplete(ball, ball.killer());

        // The gate stays blocked through the last ball's animation and is released after the
        // basket is destroyed, so each increment here needs its decrement in the callback.
        gate().incBlocking();
        loseNode();
        onNextComplete(ball, [this] {
            destroy(Counted::no);
            gate().decBlocking();
        });
    }

    void onDestroy() override { burst({"rack"}, squareCentre); }
};

}  // namespace tilepop
