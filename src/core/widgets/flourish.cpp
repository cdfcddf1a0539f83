/*
 * Plays a button's change of caption as three scale tweens, each started by the end of the one
 * before: down to 0.7, up to 1.2, back to 1. The caption blinks on a separate track alongside.
 */
#include "core/widgets/flourish.hpp"

#include "utils/ui.hpp"

namespace tilepop {
namespace {

constexpr std::pair<std::string_view, Vec2> bursts[] = {
    {"play1", {-140, -10}}, {"play2", {140, -10}}, {"play3", {0, -80}}, {"play4", {0, 55}}};

void blinkCaption(Tweens& tweens, Node& caption) {
    const auto fadeBack = [&tweens, &caption] {
        tweens.to(caption, {.alpha = 1}, {.time = 50ms, .easing = Easing::outQuad});
    };
    tweens.to(caption, {.alpha = 0}, {.time = 120ms, .easing = Easing::outQuad, .onComplete = fadeBack});
}

}  // namespace

void flourish(Ui& ui, Button& button, Group& sparks, Callback change, Callback done) {
    // A tween still running on the button would fight the new ones over its scale.
    ui.tweens.cancel(button);
    blinkCaption(ui.tweens, button.caption);
    ui.audio.play("playnext", {.delay = 130ms});

    const auto settle = [&ui, &button, change = std::move(change), done = std::move(done)] {
        // Runs about 110ms in, when the caption's 120ms fade is nearly complete, so the swap is
        // hardly seen.
        call(change);
        ui.tweens.to(button, {.scale = 1}, {.time = 750ms, .easing = Easing::outExpo, .onComplete = done});
    };
    const auto leap = [&ui, &button, &sparks, settle] {
        for (const auto& [set, offset] : bursts)
            ui.emitter(sparks, set, {.x = button.x + offset.x, .y = button.y + offset.y});
        ui.tweens.to(button, {.scale = 1.2f, .alpha = 1},
                     {.time = 10ms, .easing = Easing::outQuad, .onComplete = settle});
    };
    ui.tweens.to(button, {.scale = 0.7f}, {.time = 100ms, .easing = Easing::outQuad, .onComplete = leap});
}

}  // namespace tilepop
