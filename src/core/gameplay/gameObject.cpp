/*
 * Gives pieces their shared behaviour: standing in cells, taking or refusing touches and hits,
 * being counted and being removed. A hit goes through remove to destroy, which counts the piece
 * with globalCountInc before it leaves its cells. For kinds with the taskFlying trait,
 * taskCallback sends the piece on a staggered flight to the goal.
 */
#include "core/gameplay/gameObject.hpp"

#include "core/gameplay/board.hpp"
#include "core/gameplay/tasks.hpp"
#include "utils/animation.hpp"

namespace tilepop {

GameObject::GameObject(Board& board, const Traits& traits)
    : BoardObject{board, traits.kind}, traits_{traits}, footprint_{traits.sizes} {}

bool GameObject::is_a(std::string_view what) const {
    if (what == "composite") return traits_.sizes != GridPos{1, 1};
    if (what == "bonusSolitaryReact") return traits_.bonusSolitaryReact;
    if (what == "taskFlying") return traits_.taskFlying;
    return what == "gameObject" || BoardObject::is_a(what);
}

bool GameObject::holdsNode() const {
    const std::vector<Cell*>& cells = footprint_.nodes();
    return std::any_of(cells.begin(), cells.end(), [this](const Cell* cell) { return cell->go() == this; });
}

void GameObject::setNode(Cell& cell) {
    // The old cells are let go first, while the footprint still lists them.
    loseNode();
    rememberNode(cell);
    footprint_.cover(*this, cell);
}

void GameObject::touch(const TouchEvent& event) {
    if (event.phase == TouchPhase::began && !node().isBlocked() && !isBlocked && !isCollapsing()) onTouch();
}

void GameObject::shake() {
    // Qualified because the member shake hides the free function of that name.
    tilepop::shake(tweens(), *this, 3, 200ms, {.scale = 0.2f, .rotation = 25});
}

bool GameObject::remove(const Hit& hit) {
    // When the bee crosses a piece two columns wide, both strikes carry one source and the second
    // is refused.
    if (traits_.bonusSolitaryReact && !ignoreBonuses_.admit(hit.source, gate())) return false;
    if (node().isBlocked() || !onRemove(hit)) return false;
    destroy();
    return true;
}

void GameObject::destroy(Counted counted) {
    // Stops repeated calls, including those made from within the counting or the last effects.
    if (std::exchange(isDestroyed_, true)) return;
    // Counted before loseNode and kill, because a flight starts from the piece's node.
    if (counted == Counted::yes) globalCountInc();
    windDown();
    loseNode();
    kill();
}

bool GameObject::globalCountInc(std::optional<int> color, const FlightOptions& options) {
    // A true answer marks the piece destroyed, so a later call of destroy returns at once.
    if (kind().dispatch(*this)) isDestroyed_ = true;

    Task* task = kind().correspondingTask;
    if (!task) return false;
    // A colour that is passed in wins: a piece of type 3 counts as 5 when 5 is given.
    if (!color) color = type;
    return color ? board().tasks.processColorObjRemove(*this, *color, options)
                 : task->processObjRemove(*this, std::nullopt, options);
}

void GameObject::taskCallback(Task& task, const FlightOptions& options) {
    if (traits_.taskFlying) {
        flyTowardsTask(task, options);
    } else {
        BoardObject::taskCallback(task, options);
    }
}

void GameObject::flyTowardsTask(Task& task, const FlightOptions& options) {
    animateFlying(task, board().taskFlying.stagger(traits_.deployDelayTime), options);
}

void GameObject::animateFlying(Task& task, Millis wait, const FlightOptions& options) {
    board().taskFlying.fly(task, node(), wait, options);
}

}  // namespace tilepop
