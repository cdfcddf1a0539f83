/*
 * Shows one button in two states, a level to play or a notice that more will come. `showLevel`
 * sets the text, size and enabled state together, and `advanceTo` runs it from within an effect.
 */
#include "scenes/home/playButton.hpp"

#include "core/cf.hpp"
#include "core/widgets/flourish.hpp"
#include "utils/ui.hpp"

namespace tilepop {
namespace {

constexpr float captionRoom = 400;

}  // namespace

PlayButton::PlayButton(Ui& ui, Vec2 at, Callback press)
    : Button{ui,
             {.image_default = "res/menu/common/play-btn.png",
              .image_disabled = "res/menu/common/waiting-play-btn.png",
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
    // Stays hidden until `showLevel` has given it a caption.
    visible = false;
}

void PlayButton::showLevel(std::optional<int> level) {
    const float captionScale = level ? 1 : 0.5f;
    setText(level ? ui_.LOC("menu.playlevel", {{"n", *level}}) : ui_.LOC("menu.nextcoming"));
    // The room is divided by the scale that follows: the notice is fitted to 400 / 0.5 = 800 and
    // then halved, so it again takes at most 400. Multiplying `xScale` keeps any squeeze that the
    // fitting made.
    caption.setWidth(captionRoom / captionScale);
    caption.scale(caption.xScale * captionScale, captionScale);
    caption.y = (level ? -15 : -19) + caption.offset_y();
    enabled(level.has_value());
    visible = true;
}

void PlayButton::advanceTo(std::optional<int> level, Group& particles, Callback done) {
    visible = true;
    // The caption changes inside the effect, so the old level stays readable until then.
    flourish(
        ui_, *this, particles, [this, level] { showLevel(level); }, std::move(done));
}

}  // namespace tilepop
