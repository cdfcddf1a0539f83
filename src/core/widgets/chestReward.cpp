/*
 * Plays the reveal as a chain of timers and tweens: card backs are launched one after another, the
 * arrival of one of them deals the tiles, and each tile then waits, falls and squashes on landing.
 * `Reveal` is a child of the given parent and holds its own copy of the options, since these steps
 * run after `showChestReward` has returned.
 */
#include "core/widgets/chestReward.hpp"

#include "core/widgets/boosterTile.hpp"
#include "utils/ui.hpp"

namespace tilepop {
namespace {

/// The column that each card back flies to.
constexpr int backSlots[] = {1, 9, 2, 8, 1, 9, 3, 7, 4, 6, 1, 9, 5};
/// The tiles are dealt when this back has left the screen.
constexpr int dealingBack = 9;
constexpr float tilePitch = 220;

class Reveal : public Group {
public:
    Reveal(Ui& ui, ChestRewardOptions options) : ui_{ui}, options_{std::move(options)} {
        int number = 0;
        for (const int slot : backSlots) {
            // Counted from 1, like `dealingBack`. Back 9 starts after 450 ms and flies for 630 ms,
            // so the tiles are dealt at about 1080 ms.
            ++number;
            ui_.timers.delay(number * 50ms, *this, [this, number, slot] { launchBack(number, slot); });
        }
    }

private:
    float aboveScreen() const { return ui_.originY - options_.from.y; }

    void launchBack(int number, int slot) {
        Group& back = ui_.createGroup(*this, {.x = options_.from.x + 100 * slot - 425, .y = aboveScreen()});
        ui_.createImageRect(back, {.image = "res/menu/window/bbg-wc-back.png", .width = 212, .height = 286});
        ui_.createEmitter(back, {"chest", "mstars" + options_.type});

        const Millis lag = number * 20ms;
        // The back already stands at its goal above the screen; these tweens supply the values it
        // starts from.
        ui_.tweens.from(back, {.alpha = 0}, {.time = 33ms});
        ui_.tweens.from(back, {.scale = 0.25f}, {.time = 400ms + lag, .easing = Easing::outQuad});
        ui_.tweens.from(back, {.position = options_.from}, {.time = 450ms + lag, .onComplete = [this, number] {
                                                                if (number == dealingBack) deal();
                                                            }});
    }

    void deal() {
        int place = 0;
        for (const auto& [kind, amount] : options_.reward) {
            const float column = options_.from.x + (1 - place) * tilePitch;
            Group& tile =
                drawPowerup(ui_, *this, {.b = kind, .count = amount, .x = column, .y = aboveScreen(), .title = true});
            // The tiles are all entered here before the first can land, so `onshow` gets the full
            // map.
            tiles_[kind] = tile;
            // Places 0, 1 and 2 wait 601, 201 and 1 ms. As place 0 is the right column, three
            // tiles fall from left to right.
            ui_.timers.delay((2 - place) * (3 - place) * 100ms + 1ms, tile,
                             [this, &tile, place] { drop(tile, place); });
            ++place;
        }
    }

    /// The tile is moved into a holder at its lower edge, which it squashes against. Anchoring it there would not do,
    /// as its particles count towards its bounds.
    void drop(Group& tile, int place) {
        Group& foot = ui_.createGroup(*this, {.x = tile.x, .y = tile.y});
        foot.insert(tile);
        // The height is read before the emitter adds its particles. A tile 284 high moves to -142,
        // which puts its lower edge on the origin of the holder.
        tile.position({0, -tile.height() / 2});
        ui_.emitter(tile, "chest");
        ui_.tweens.to(
            foot, {.y = options_.from.y - 500 + ui_.originY},
            {.time = 400ms, .easing = Easing::inQuad, .onComplete = [this, &foot, place] { land(foot, place); }});
    }

    void land(Group& foot, int place) {
        // The call comes at touchdown, while the squash and the return from it still take 250 ms.
        if (place == 0) call(options_.onshow, tiles_);
        ui_.audio.play("p");
        const auto springBack = [this, &foot] {
            ui_.createEmitter(*this, {"card", "stars" + options_.type}, {.x = foot.x, .y = foot.y - 10});
            ui_.tweens.to(foot, {.scale = 1}, {.time = 200ms, .easing = Easing::outBack});
        };
        ui_.tweens.to(foot, {.xScale = 1.02f, .yScale = 0.95f},
                      {.time = 50ms, .easing = Easing::outQuad, .onComplete = springBack});
    }

    Ui& ui_;
    ChestRewardOptions options_;
    RewardTiles tiles_;
};

}  // namespace

void showChestReward(Ui& ui, Group& parent, const ChestRewardOptions& options) {
    parent.add<Reveal>(ui, options);
}

}  // namespace tilepop
