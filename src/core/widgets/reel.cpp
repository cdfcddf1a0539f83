/*
 * Turns a strip of ten goods a number of steps fixed at construction, so the result is settled
 * before `spin` starts. One tween drives `turnTo`, which moves the whole strip down and carries
 * passed tiles back to the top.
 */
#include "core/widgets/reel.hpp"

#include "core/widgets/boosterTile.hpp"
#include "utils/ui.hpp"

namespace tilepop {
namespace {

constexpr int tileCount = 10;
constexpr float tilePitch = 160;
constexpr float reelPitch = 134;

}  // namespace

Reel::Reel(Ui& ui, int number, std::string prize, int prizeAmount)
    : kind{std::move(prize)},
      amount{prizeAmount},
      ui_{ui},
      number_{number},
      steps_{ui.engine.decor.range(7 * number, 10 * number)} {
    x = (number - 2) * reelPitch;

    std::array<std::string, tileCount> goods{"heart", "gold", "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8"};
    ui.engine.decor.shuffle(goods);
    // NOLINTNEXTLINE(readability-qualified-auto): an iterator, whatever the library makes of it.
    const auto winner = std::find(goods.begin(), goods.end(), kind);
    // Puts the prize where the strip will stop. After 17 steps that is tile 7: it starts at 10 -
    // 1120, is lifted by 1600 once, and the strip's 2720 bring it to 10.
    if (winner != goods.end()) std::swap(*winner, goods[steps_ % tileCount]);

    for (int tile = 0; tile < tileCount; ++tile)
        drawPowerup(ui, *this, {.b = goods[tile], .y = 10 - tile * tilePitch, .clear = true});
}

void Reel::spin(Callback onStop) {
    const Millis time = ui_.engine.decor.range(700, 1000) * 1.0ms * steps_ / 5;
    ui_.timers.delay(number_ * 20ms, *this, [this] { channel_ = ui_.audio.play("slot", {.loops = -1}); });
    ui_.tweens.run(*this, [this](float share) { turnTo(share * steps_); },
                   {.time = time, .easing = Easing::outSine, .onComplete = std::move(onStop)});
}

void Reel::turnTo(float offset) {
    y = offset * tilePitch;
    // Keeps the tile just passed in place for one more step, as it may still be in view. The loop
    // catches up when a frame skips several tiles.
    for (; recycled_ < static_cast<int>(offset) - 1; ++recycled_)
        child(recycled_ % tileCount).y -= tileCount * tilePitch;
}

void Reel::silence() {
    if (channel_) ui_.audio.stop(*std::exchange(channel_, {}));
}

}  // namespace tilepop
