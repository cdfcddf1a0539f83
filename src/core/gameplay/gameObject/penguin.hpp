/*
 * Holds the gate when struck, and a second later places ice on a chosen cell and launches it. When
 * the ice lands, the pieces in that cell and around it are told to look at their neighbours again.
 * The skeleton's completion handler ends the action and closes the penguin after its last throw,
 * while isActionGoing_ keeps taps and idle movements from cutting into a throw.
 */
#pragma once

#include "core/gameplay/addon/ice.hpp"
#include "core/gameplay/gameObject/types/spawner.hpp"
#include "core/gameplay/gameObject/types/stateChanging.hpp"

namespace tilepop {

/// Throws ice onto some small piece or empty cell. The board waits for it from the strike on, so it aims before
/// anything has fallen.
class Penguin final : public Spawner {
public:
    explicit Penguin(Board& board)
        : Spawner{board, "penguin", {2, 2}, 1},
          penguin_{ui().loadSkeleton(*this, {.dir = "res/gameplay/gameObjects/penguin/",
                                             .name = "Puigin",
                                             .x = squareArt.x,
                                             .y = squareArt.y,
                                             .scale = figureScale,
                                             .animation = "idle"})} {
        // Only the end of the throw matters here. Taps and idle movements end in this handler too
        // and are passed over.
        penguin_.onComplete = [this](const std::string& animation) {
            if (animation == "action") onActionEnd();
        };
        delayChangedAnimation();
    }

private:
    void onThrow() override {
        shake();
        isActionGoing_ = true;
        playThenLoop(penguin_, "action", "idle");
        lowerPending("ice");
        audio().play("penguin_dec", {.delay = 1100ms});
        // Shut at once and then held for the second before throwIce(), so nothing moves between
        // the strike and the choice of a cell.
        gate().isBlocked = true;
        gate().tempBlockFor(1s, guard([this] { throwIce(); }));
    }

    void throwIce() {
        // Empty cells are allowed, as there is no test for them. If nothing fits, the throw is
        // used up without ice.
        Cell* target =
            pickTarget([](const Cell& cell) { return !cell.addon_is_a("ice") && !cell.go_is_a("composite"); });
        if (!target) return;

        audio().play("penguin_add", {.delay = 580ms});
        Ice& ice = board().place<Ice>(*target);
        // The ice is in its cell from now on, but the groups are recounted only when it lands.
        launch(ice, {.from = squareArt, .hop = -40}, [this, &ice] {
            recountAround(ice.node());
            tilepop::shake(tweens(), ice, 1, 200ms, {.xScale = -0.1f, .yScale = -0.15f});
            ice.flash();
            audio().play("penguin_ready", {.delay = 100ms});
        });
    }

    /// The ice may have cut a group in two.
    static void recountAround(const Cell& frozen) {
        // The frozen cell comes first and then those near it. Cells without a piece of this type
        // are skipped.
        if (const auto* piece = frozen.goAs<StateChanging>()) piece->updateNeighbors();
        for (const Cell* cell : frozen.getNearby()) {
            if (const auto* piece = cell->goAs<StateChanging>()) piece->updateNeighbors();
        }
    }

    // Waits for the end of the throw, so the closing does not cut the last one short.
    void onActionEnd() {
        isActionGoing_ = false;
        if (!isSpent()) return;
        audio().play("penguin_close", {.delay = 1350ms});
        playThenLoop(penguin_, "closing", "closed");
    }

    void delayChangedAnimation() {
        timers().delay(decor().range(5000, 10000) * 1ms, *this, [this] {
            if (isSpent()) return;
            // A throw in progress skips this movement but not the next timer. Only a spent penguin
            // ends the chain.
            if (!isActionGoing_) playThenLoop(penguin_, "idle2", "idle");
            delayChangedAnimation();
        });
    }

    void onTouch() override {
        // Comes before the test, so even a spent or busy penguin shakes when tapped.
        shake();
        if (isActionGoing_ || isSpent()) return;
        audio().play("penguin_touch", {.delay = 100ms});
        playThenLoop(penguin_, "tap", "idle");
    }

    SkeletonObject& penguin_;
    bool isActionGoing_ = false;
};

}  // namespace tilepop
