#include "core/gameplay/gameObject/bonus/fan.hpp"

#include "core/gameplay/board.hpp"
#include "core/gameplay/gameObject/basic.hpp"
#include "utils/ui.hpp"

namespace tilepop {
namespace {

constexpr std::string_view skins[colorCount] = {"SpinnerPurple", "SpinnerBlue",   "SpinnerRed",
                                                "SpinnerGreen",  "SpinnerYellow", "SpinnerBeige"};

/// The cubes take off one by one within this time, and never further apart than `longestStep`.
constexpr Millis sweepTime = 450ms;
constexpr Millis longestStep = 100ms;

/// A bonus springs from the fan into a cell that it has emptied, and fires there.
void leaveBonus(Cell& cell, BonusType type, const Cell& fan) {
    if (!cell.isEmpty()) return;
    Bonus& bonus = placeBonus(cell, type);
    bonus.dontIncScore();
    bonus.position(fan.position() - cell.position());
    bonus.alpha = 0;

    Tweens& tweens = cell.board.ui.tweens;
    const Easing settle = type == BonusType::line ? Easing::inQuad : Easing::inOutQuad;
    tweens.to(bonus, {.position = Vec2{}, .scale = 1.2f, .alpha = 1.2f},
              {.time = 100ms, .delay = 100ms, .easing = Easing::outQuad});
    tweens.to(bonus, {.scale = 1},
              {.time = 70ms, .delay = 200ms, .easing = settle, .onComplete = [&bonus] { bonus.emit(); }});
    cell.board.gate.blockFor(870ms, [&cell] { cell.remove(); });
}

void drawIn(Basic& cube, const Cell& fan, std::optional<BonusType> leaves) {
    if (!cube.holdsNode()) return;  // Another fan was quicker.
    Cell& cell = cube.node();
    cell.board.gate.incBlocking();
    cube.animateDissapearing(fan, Basic::Takeoff::straight, [&cell, &fan, leaves] {
        if (leaves) leaveBonus(cell, *leaves, fan);
        cell.board.gate.decBlocking();
    });
}

}  // namespace

Fan::Fan(Board& board, int color) : Bonus{board, "fan", BonusType::fan} {
    type = color;
    animation().setSkin(skins[color - 1]);
    playIdle();
}

void Fan::trigger() {
    countFired();
    audio().play("spinner_explode");
    spin(std::nullopt);
}

void Fan::combine(Cell& tapped, BonusType other) {
    if (other == BonusType::fan) {
        audio().play("spinner_spinner");
        gate().blockFor(600ms, [striker = striker(), centre = tapped.pos] { striker.removeAll(centre); });
        playOutBlocking("Spinner-Spinner_Activation");
        return;
    }

    if (other == BonusType::line) {
        audio().play("spinner_rocket", {.delay = 50ms});
    } else {
        audio().play("spinner_bomb");
    }
    spin(other);
}

void Fan::spin(std::optional<BonusType> leaves) {
    playOutBlocking("Spinner_1_Activation");
    timers().delay(400ms, *this, [this] { burst({"s" + std::to_string(*type)}); });
    sameColorNodesIterator(leaves);
}

void Fan::sameColorNodesIterator(std::optional<BonusType> leaves) {
    const std::vector<Basic*> cubes = claimCubes();
    if (cubes.empty()) return;
    const Millis step = std::min(sweepTime / static_cast<double>(cubes.size()), longestStep);
    Millis delay{};
    for (Basic* cube : cubes) {
        delay += step;
        gate().blockFor(delay, [cube = Handle{cube}, &fan = node(), leaves] {
            if (cube) drawIn(*cube, fan, leaves);
        });
    }
}

// Each cube is hit once now and once more as it takes off, which is why a fan's cubes score double.
std::vector<Basic*> Fan::claimCubes() {
    std::vector<Basic*> claimed;
    for (Cell* cell : board().grid.cells()) {
        auto* cube = cell->goAs<Basic>();
        if (!cube || cube->type != type) continue;
        cube->notEmitting = true;
        cube->notEmitting = cell->remove();  // An add-on may take the hit instead.
        if (cube->notEmitting) claimed.push_back(cube);
    }
    return claimed;
}

}  // namespace tilepop
