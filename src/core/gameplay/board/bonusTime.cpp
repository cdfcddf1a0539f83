/*
 * Spends the moves left after a win on bombs and points, then sets off the bonuses. Control runs
 * through timers and callbacks: the logo, `begin`, a launch and a landing for each bomb,
 * `fireBonuses`, and at last `finish`, called from outside. `bombsToLand_` joins the landings: the
 * one that brings it to zero starts the firing. A touch takes the short way through `skip` to the
 * same `end`.
 */
#include "core/gameplay/board/bonusTime.hpp"

#include "core/gameplay/board.hpp"
#include "core/gameplay/gameObject/basic.hpp"
#include "core/gameplay/gameObject/bonus/bomb.hpp"
#include "core/gameplay/tasks.hpp"
#include "utils/animation.hpp"
#include "utils/takeAtRandom.hpp"
#include "utils/ui.hpp"
#include "utils/upgrade.hpp"

#include <cmath>

namespace tilepop {
namespace {

constexpr int scorePerBomb = 200;
constexpr int scorePerMoveWithoutBomb = 400;

/// A comet that flies from one point to another, and removes itself there.
void sendComet(Ui& ui, Group& parent, Vec2 from, Vec2 to, Callback arrive) {
    const Vec2 way = to - from;
    // The time grows with the way down and to the left: (-200, 600) gives 0.65 * 800 = 520 ms,
    // while (100, 300) gives 130 and is raised to 200.
    const Millis time{std::max(200.f, 0.65f * (way.y - way.x))};

    Group& comet = ui.createGroup(parent, {.x = from.x, .y = from.y});
    Image& trail = ui.createImageRect(comet, {.image = "res/gameplay/trail.png",
                                              .width = 60,
                                              .height = 500,
                                              .align = {0.5f, 0.03f},
                                              .scale = {0.3f, 0.1f},
                                              .rotation = 270 - std::atan2(way.y, -way.x) / radiansPerDegree,
                                              .alpha = 0,
                                              .blend = Blend::add});
    ui.emitter(comet, "endmove");

    const Callback vanish = [&comet, arrive = std::move(arrive)] {
        comet.kill();
        arrive();
    };
    ui.tweens.to(trail, {.alpha = 1}, {.time = 200ms, .easing = Easing::inQuad});
    ui.tweens.to(comet, {.position = to}, {.time = time, .easing = Easing::outQuad});
    ui.tweens.to(trail, {.xScale = 0.7f, .yScale = 0.8f},
                 {.time = time, .easing = getFallingEasing(), .onComplete = vanish});
}

}  // namespace

BonusTime::BonusTime(Board& board, Done done) : board_{board}, done_{std::move(done)} {
    board.gate.incBlocking();  // Until every bonus is set to fire.
    board.ui.audio.play("logo", {.delay = 200ms});
    board.ui.timers.delay(500ms, *this, [this] { playLogo(); });
}

void BonusTime::playLogo() {
    Ui& ui = board_.ui;
    SkeletonObject& iconSkeleton = ui.loadSkeleton(*this, {.dir = "res/skeletons/icon/",
                                                           .name = "skeleton",
                                                           .x = ui.CC.x,
                                                           .y = ui.CC.y,
                                                           .scale = 0.5,
                                                           .animation = "intro",
                                                           .loop = false});
    const Callback playOutro = [&ui, &iconSkeleton] {
        ui.audio.play("logo-end", {.delay = 100ms});
        iconSkeleton.setAnimationByName(0, "outro", false);
    };
    // Called for both animations: the end of the intro schedules the outro, and the end of the
    // outro removes the logo and begins the bombs.
    iconSkeleton.onComplete = [this, &ui, &iconSkeleton, playOutro](const std::string& animation) {
        if (animation == "intro") {
            ui.timers.delay(500ms, iconSkeleton, playOutro);
        } else {
            iconSkeleton.kill();
            begin();
        }
    };
}

void BonusTime::begin() {
    Ui& ui = board_.ui;
    Image& catcher =
        ui.placeImage(*this, {.url = "res/nil.png", .x = ui.CC.x, .y = ui.CC.y, .w = ui.FS.x, .h = ui.FS.y});
    catcher.onTouch = [this](const TouchEvent&) {
        skip();
        return true;
    };

    // Collected before the bombs are added, so bonuses already on the board fire first and the
    // bombs follow in launch order.
    bonusCells_ = board_.grid.cellsWhere([](const Cell& cell) { return cell.go_is_a("bonus"); });
    scheduleBombs(board_.grid.cellsWhere(holdsFreeCube));
    // With no moves or no free cube, no landing will come to start the firing.
    if (bombsToLand_ == 0) fireBonuses();
}

void BonusTime::scheduleBombs(std::vector<Cell*> cubeCells) {
    const int moves = board_.tasks.moves();
    // The more moves, the faster they leave: 10 moves give 250 ms, and from 40 on it stays at 100
    // ms.
    const Millis interval{std::max(300 - 5 * moves, 100)};
    bombsToLand_ = std::min(moves, static_cast<int>(cubeCells.size()));

    for (int bomb = 0; bomb < bombsToLand_; ++bomb) {
        Cell* cell = takeAtRandom(cubeCells, board_.ui.engine.random);
        bonusCells_.push_back(cell);
        board_.ui.timers.delay(bomb * interval, *this, [this, cell] { launch(*cell); });
    }
    // With 20 moves and 12 free cubes, 12 bombs fly and the other 8 moves score 8 * 400 = 3200 at
    // once.
    scoreMoves(moves - bombsToLand_);
}

void BonusTime::launch(Cell& cell) {
    board_.ui.audio.play("bomb_fly_end");
    board_.tasks.decMoves();
    sendComet(board_.ui, *this, board_.tasks.movesPosition(), board_.position() + cell.position(),
              [this, &cell] { land(cell); });
}

void BonusTime::land(Cell& cell) {
    cell.remove();
    // The cell may still hold something after the hit, and then gets no bomb. The landing scores
    // and counts all the same, or the firing would never start.
    if (cell.isEmpty()) board_.place<Bomb>(cell, Bomb::Origin::afterGame).emit();
    board_.tasks.incScore(scorePerBomb);
    board_.ui.audio.play("bomb_appear_end");
    if (--bombsToLand_ == 0) fireBonuses();
}

void BonusTime::fireBonuses() {
    Millis delay = 500ms;
    for (Cell* cell : bonusCells_) {
        if (cell->isEmpty()) continue;
        // The first bonus goes off after 560 ms and the next after 620; an empty cell uses up no
        // step.
        delay += 60ms;
        board_.gate.blockFor(delay, [cell] { cell->remove(); });
    }
    // Gives back the block taken in the constructor, now that the removals are scheduled.
    board_.gate.decBlocking();
}

void BonusTime::scoreMoves(int count) {
    board_.tasks.incScore(count * scorePerMoveWithoutBomb);
}

// The counters that the cancelled steps held stay raised, so the board stands still behind the result.
void BonusTime::skip() {
    kill();  // First, so that a collapse that the cancelling sets off cannot finish it.
    cleanTimed(board_.ui.engine);
    // Covers bombs in the air as well as those not yet launched: with 3 to land, 3 * 400 = 1200
    // points. Landed ones have already scored.
    scoreMoves(bombsToLand_);
    end(0ms);
}

void BonusTime::end(Millis pause) {
    // Once killed, this is out of reach of the handle in `Ending`, so a later collapse cannot
    // report a second time.
    kill();
    done_(pause);
}

}  // namespace tilepop
