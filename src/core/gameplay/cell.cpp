/*
 * Keeps the piece and add-ons of one square and passes strikes, pops and searches through them.
 * Add-ons are sorted by getOrder, so the last is the outermost, and it is asked before the piece.
 * A direct hit comes in through remove, while a popping cube reaches its neighbours through
 * triggerNearRemove and their onNearRemove. The search for connected pieces goes from cell to cell
 * with one shared set of marks.
 */
#include "core/gameplay/cell.hpp"

#include "core/gameplay/board.hpp"
#include "core/gameplay/board/fieldTiles.hpp"

namespace tilepop {

Cell::Cell(Board& owner, GridPos place)
    : board{owner}, pos{place}, bgGroup{owner.bgGroup.add()}, g{owner.G.add()}, topGroup{owner.topG.add()} {
    for (Group* layer : {&bgGroup, &g, &topGroup}) layer->position(position());
    // The handler captures this, so the cell must stay at one address while its group can be
    // touched.
    bgGroup.onTouch = [this](const TouchEvent& event) {
        board.taps.touch(*this, event);
        return true;
    };
}

Vec2 Cell::position() const {
    return board.grid.getNodePosition(pos);
}

Cell* Cell::neighbour(GridPos step) const {
    return board.grid.at(pos + step);
}

std::array<Cell*, 4> Cell::neighbours() const {
    return {neighbour({-1, 0}), neighbour({1, 0}), neighbour({0, 1}), neighbour({0, -1})};
}

const Gate& Cell::gate() const {
    return board.gate;
}

void Cell::onGameStart() {
    drawFieldTiles(*this);
    if (go_) go_->onGameStart();
    for (AddOn* addOn : addOns_) addOn->onGameStart();
}

// The piece.

void Cell::setGameObject(GameObject& piece) {
    // Read before setNode gives the piece a cell; read later, it would be false for a new piece
    // too and onPlaced would not run.
    const bool isNew = !piece.hasNode();
    piece.setNode(*this);
    piece.visible = true;
    (piece.traits().initInTopGroup ? topGroup : g).insert(piece, 0);
    if (isNew) piece.onPlaced();
}

void Cell::release(const GameObject& piece) {
    // The test protects another piece that has taken the cell in the meantime.
    if (go() == &piece) go_ = {};
}

// The add-ons.

bool Cell::addon_is_a(std::string_view what) const {
    return std::any_of(addOns_.begin(), addOns_.end(), [what](const AddOn* addOn) { return addOn->is_a(what); });
}

bool Cell::isBlocked() const {
    return std::any_of(addOns_.begin(), addOns_.end(), [](const AddOn* addOn) { return addOn->isBlocked(); });
}

void Cell::addAddOn(AddOn& addOn) {
    // Equal orders keep their order of arrival: adding a 2 to 1, 2, 5 puts the new one third,
    // before the 5.
    const auto liesAbove = [&addOn](const AddOn* other) { return other->getOrder() > addOn.getOrder(); };
    addOns_.insert(std::find_if(addOns_.begin(), addOns_.end(), liesAbove), &addOn);
    for (AddOn* each : addOns_) each->setNode(*this);
    addOn.onPlaced();
    if (go_) go_->onAddonAdded();
}

bool Cell::destroyAddonByName(std::string_view name) {
    const auto found =
        std::find_if(addOns_.begin(), addOns_.end(), [name](const AddOn* addOn) { return addOn->name() == name; });
    if (found == addOns_.end()) return false;
    breakAddOn(**found);
    return true;
}

bool Cell::breakAddOn(AddOn& addOn) {
    // Erased first, so that onAddonRemove finds the cell without it.
    std::erase(addOns_, &addOn);
    addOn.destroy();
    if (go_) go_->onAddonRemove();
    return addOn.isBlocked();
}

// Strikes.

bool Cell::remove(Source source) {
    // An add-on that does not block, or whose onRemove returns false, lets the hit go on; the
    // piece itself then refuses it while its cell is blocked.
    if (!addOns_.empty() && addOns_.back()->onRemove() && removeFirstAddon()) return false;
    return go_ && go_->remove({source, *this});
}

void Cell::triggerNearRemove() {
    if (!go_) return;
    const Pop pop{go_->type.value_or(0), *this};
    for (Cell* cell : neighbours()) {
        if (cell) cell->onNearRemove(pop);
    }
}

void Cell::onNearRemove(const Pop& pop) {
    // An empty cell ignores pops, and so do its add-ons.
    if (nearRemoveIgnore_.isTaken(gate()) || isEmpty()) return;
    if (!addOns_.empty() && addOns_.back()->onNearRemove(pop) && removeFirstAddon()) return;
    if (go_ && !isBlocked()) go_->onNearRemove(pop);
}

// Groups.

bool Cell::isOpenTo(const PieceFilter& filter) const {
    return go_ && !isBlocked() && (!filter || filter(*go_));
}

std::vector<Cell*> Cell::getNearby(const PieceFilter& filter, EmptyCells empty) const {
    std::vector<Cell*> found;
    for (Cell* cell : neighbours()) {
        if (!cell) continue;
        // The filter needs a piece to judge, so an empty cell is decided by `empty` and its
        // add-ons alone.
        const bool passes = cell->isEmpty() ? empty == EmptyCells::allow && !cell->isBlocked() : cell->isOpenTo(filter);
        if (passes) found.push_back(cell);
    }
    return found;
}

// The filter is not applied to the starting piece.
std::vector<GameObject*> Cell::getAdjacentConnected(const PieceFilter& filter, CellMarks& marks) const {
    if (isEmpty()) return {};
    if (isBlocked()) return {go()};
    std::vector<GameObject*> found;
    collectConnected(filter, marks, found);
    return found;
}

void Cell::collectConnected(const PieceFilter& filter, CellMarks& marks, std::vector<GameObject*>& found) const {
    // Marked before the recursion; otherwise two neighbours would call each other without end.
    marks.set(index());
    found.push_back(go());
    for (const Cell* cell : neighbours()) {
        if (cell && !marks.test(cell->index()) && cell->isOpenTo(filter)) cell->collectConnected(filter, marks, found);
    }
}

}  // namespace tilepop
