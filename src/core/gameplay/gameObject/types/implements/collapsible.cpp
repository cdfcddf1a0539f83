/*
 * Moves a piece down its column in two layers: the grid is updated at once, while the art catches
 * up frame by frame. collapseToNode() records the distance still to fall,
 * updateCollapseDeltaTime() uses it up, and collapseAnimation() ends the fall with a bounce.
 */
#include "core/gameplay/gameObject/types/implements/collapsible.hpp"

#include "core/gameplay/board.hpp"
#include "core/gameplay/catalogue.hpp"
#include "utils/animation.hpp"

namespace tilepop {
namespace {

// In content units and seconds.
constexpr float gravity = 4000;
constexpr float topSpeed = 5000;
constexpr float dropInSpeed = topSpeed / 10;

}  // namespace

Cell* Collapsible::checkCollapse() const {
    return checkCollapseGlobal(node().pos.x, node().pos.y);
}

Cell* Collapsible::checkCollapseGlobal(int column, int fromRow) const {
    Cell* target = nullptr;
    for (int row = fromRow - 1; row >= 1; --row) {
        Cell* cell = board().grid.at({column, row});
        if (!cell) continue;
        // An occupied cell ends the search, a hole is skipped, and an empty but blocked cell can
        // be entered but not passed. From row 5, with 4 and 3 empty, 2 a hole and 1 empty, the
        // answer is row 1.
        if (!cell->isEmpty()) break;
        target = cell;
        if (cell->isBlocked()) break;
    }
    return target;
}

void Collapsible::collapse(float delay) {
    if (Cell* target = checkCollapse()) collapseToNode(*target, delay);
}

void Collapsible::collapseToNode(Cell& cell, float delay) {
    tweens().cancel(*this);
    if (isDestroyed()) return;  // By the end of the bounce that was just cut short.

    const bool isNew = !hasNode();
    const float fromRow = isNew ? Falling::spawnRow + delay : static_cast<float>(node().pos.y);
    if (isNew) board().falling.track(*this, delay);
    if (!fall_) {
        fall_ = Fall{.offset = 0, .collapseSpeed = isNew ? dropInSpeed : 0};
        board().falling.add(*this, delay);
    }
    // Adding to the offset keeps the art where it is when the target changes. A fall from row 5 to
    // 2 starts at -3 pitches; sent on to row 1, it gains one more and keeps its speed. The old row
    // has to be read before setGameObject() below changes the cell.
    fall_->offset -= (fromRow - static_cast<float>(cell.pos.y)) * cellPitch;
    y = fall_->offset;
    cell.setGameObject(*this);
}

bool Collapsible::updateCollapseDeltaTime(Seconds step) {
    if (isDestroyed() || !fall_) return true;

    const auto time = static_cast<float>(step.count());
    fall_->collapseSpeed = std::min(fall_->collapseSpeed + gravity * time, topSpeed);
    fall_->offset += fall_->collapseSpeed * time + gravity * time * time / 2;
    y = std::min(fall_->offset, 0.f);
    return fall_->offset >= 0;
}

void Collapsible::collapseAnimation() {
    if (isDestroyed() || !fall_) return;

    // The fall is cleared before the hooks run, so isCollapsing() is already false in them.
    // Landing at 2500 gives a force of 0.5, and a bounce of 20 units.
    const float force = std::exchange(fall_, std::nullopt)->collapseSpeed / topSpeed;
    tweens().cancel(*this);  // A wobble that began in the air would put it back there.
    y = 0;
    if (onCollapse()) return;
    tilepop::shake(tweens(), *this, 1, 150ms, {.y = 40 * force, .xScale = 0.35f * force},
                   [this] { onCollapseAnimationEnd(); });
}

void Collapsible::respawn() {
    if (!kind().isPending()) return;
    auto* next = dynamic_cast<Collapsible*>(board().catalogue.makePiece(board(), name()));
    if (!next) return;
    next->setParams(kind().takePending(random()));
    board().cycle.appendAwaingFalling(node().pos.x, *next);
}

void Collapsible::windDown() {
    // Goes first, while the cell still tells which column the replacement belongs to.
    respawn();
    tweens().cancel(*this);
    onDestroy();
}

}  // namespace tilepop
