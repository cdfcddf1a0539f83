/*
 * Keeps the win streak as a level and draws it as a row of boosters. `PowerBar` holds the level
 * and writes each change to the data, while `BoosterBar` reads it when `invalidate` is called, so
 * a change shows only after that call. Both take their boosters from the same table, which keeps
 * the picture and the grant in step.
 */
#include "core/widgets/powerBar.hpp"

#include "core/shell.hpp"
#include "core/widgets/boosterTile.hpp"
#include "utils/upgrade.hpp"

namespace tilepop {
namespace {

// A level grants the slots before it, so level 3 gives two b1 and one b2.
constexpr std::array<const char*, PowerBar::slotCount> slotBoosters{"b1", "b2", "b1", "b2"};
constexpr float slotPitch = 112;
constexpr float iconSize = 70;

}  // namespace

void PowerBar::set(int level) {
    // The clamp lets `inc` be called on a full streak, which stays at 4.
    level_ = clamp(level, 0, slotCount);
    data_.set(udata::power, level_);
}

Amounts PowerBar::power() const {
    Amounts boosters;
    for (int slot = 0; slot < level_; ++slot) ++boosters[slotBoosters[slot]];
    return boosters;
}

BoosterBar::BoosterBar(Shell& shell, Vec2 at) : shell_{shell} {
    position(at);
}

void BoosterBar::invalidate(bool animate) {
    // `drawn_` is empty until the first drawing, so even level 0 counts as a change then. After
    // `showFull` it holds 4, and a lower level is drawn again.
    if (drawn_ != shell_.powerBar.level()) drawSlots(shell_.powerBar.level(), animate);
}

void BoosterBar::drawSlots(int slots, bool animate) {
    drawn_ = slots;
    clear();
    Ui& ui = shell_.ui;
    for (int slot = 0; slot < slots; ++slot) {
        // Centres the row on 0: three slots stand at -112, 0 and 112, with a plus halfway between
        // neighbours.
        const float slotX = (slot - (slots - 1) / 2.f) * slotPitch;
        if (slot > 0) {
            ui.createImageRect(*this, {.image = "res/menu/common/power-bar-plus.png", .x = slotX - slotPitch / 2});
        }
        auto& background = ui.createImageRect(*this, {.image = "res/menu/common/power-bar-bg.png", .x = slotX});
        auto& icon = ui.createImageRect(
            *this, {.image = currencyIcon(slotBoosters[slot]), .x = slotX, .width = iconSize, .height = iconSize});
        if (animate && slot == slots - 1) announce(icon, background);
    }
}

void BoosterBar::announce(Node& icon, Node& background) {
    Ui& ui = shell_.ui;
    const auto pulse = [&ui, &background] {
        ui.tweens.to(background, {.scale = 1.35f}, {.time = 10ms, .delay = 70ms, .easing = Easing::outQuad});
        ui.tweens.to(background, {.scale = 1}, {.time = 200ms, .delay = 80ms, .easing = Easing::inQuad});
    };
    const auto land = [this, &ui, &icon, pulse] {
        ui.createEmitter(*this, {"taskcomplete", "mstars"}, {.x = icon.x});
        icon.toFront();
        ui.tweens.to(icon, {.scale = 1}, {.time = 200ms, .easing = Easing::inQuad, .onComplete = pulse});
    };
    icon.alpha = 0;
    ui.audio.play("boosters-bar", {.delay = 80ms});
    ui.tweens.to(icon, {.scale = 3, .alpha = 1}, {.time = 200ms, .easing = Easing::outQuad, .onComplete = land});
}

}  // namespace tilepop
