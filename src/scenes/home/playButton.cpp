#include "scenes/home/playButton.hpp"

#include "core/cf.hpp"
#include "utils/ui.hpp"

namespace tilepop {
namespace {

constexpr float captionRoom = 400;

constexpr std::pair<const char*, Vec2> sparks[] = {
    {"play1", {-140, -10}}, {"play2", {140, -10}}, {"play3", {0, -80}}, {"play4", {0, 55}}};

}  // namespace

PlayButton::PlayButton(Ui& ui, Vec2 at, Callback press)
    : Button{ui,
             {.image_default = "res/menu/common/play-btn.png",
              .caption = {.size = 64, .font = FONT::coiny, .shadow = Shadow{0, 6, COLOR::shadowY}},
              .x = at.x,
              .y = at.y,
              .width = 480,
              .height = 160,
              .over_scale = {0.9, 0.9},
              .disabled_alpha = 0.75,
              .sound = "play",
              .sound_delay = 180ms,
              .onpress = [press = std::move(press)](Button&) { press(); }}},
      ui_{ui} {
    visible = false;
}

void PlayButton::showLevel(std::optional<int> level) {
    const float captionScale = level ? 1 : 0.5f;
    setText(level ? ui_.LOC("menu.playlevel", {{"n", *level}}) : ui_.LOC("menu.nextcoming"));
    caption.setWidth(captionRoom / captionScale);
    caption.scale(caption.xScale * captionScale, captionScale);
    caption.y = (level ? -15 : -19) + caption.offset_y();
    enabled(level.has_value());
    visible = true;
}

void PlayButton::advanceTo(std::optional<int> level, Group& particles, Callback done) {
    Tweens& tweens = ui_.tweens;
    tweens.cancel(*this);
    visible = true;
    tweens.to(caption, {.alpha = 0}, {.time = 120ms, .easing = Easing::outQuad});
    tweens.to(caption, {.alpha = 1}, {.time = 50ms, .delay = 120ms, .easing = Easing::outQuad});
    ui_.audio.play("playnext", {.delay = 130ms});

    const auto settle = [this, level, done = std::move(done)] {
        showLevel(level);
        ui_.tweens.to(*this, {.scale = 1}, {.time = 750ms, .easing = Easing::outExpo, .onComplete = done});
    };
    const auto burst = [this, &particles, settle] {
        for (const auto& [set, offset] : sparks) ui_.emitter(particles, set, {.x = x + offset.x, .y = y + offset.y});
        ui_.tweens.to(*this, {.scale = 1.2f, .alpha = 1},
                      {.time = 10ms, .easing = Easing::outQuad, .onComplete = settle});
    };
    tweens.to(*this, {.scale = 0.7f}, {.time = 100ms, .easing = Easing::outQuad, .onComplete = burst});
}

}  // namespace tilepop
