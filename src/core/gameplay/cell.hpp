#pragma once

#include "core/gameplay/board/gate.hpp"
#include "core/gameplay/gameObject.hpp"

#include <array>
#include <bitset>

namespace tilepop {

class AddOn;

/// A set of cells, by `Cell::index`.
using CellMarks = std::bitset<std::size_t{gridSize} * gridSize>;
using PieceFilter = std::function<bool(const GameObject&)>;

enum class EmptyCells { skip, allow };

/// A place on the board. It holds at most one piece under any number of add-ons, and decides which of them a strike
/// reaches.
class Cell {
public:
    Board& board;
    const GridPos pos;

    // Its group in each of the board's layers; all three stand at its centre.
    Group& bgGroup;   ///< The background tiles, which take its touches.
    Group& g;         ///< The piece, under the add-ons.
    Group& topGroup;  ///< Bonuses and effects.

    Cell(Board& owner, GridPos place);

    /// Its centre in the board's coordinates.
    Vec2 position() const;
    std::size_t index() const { return static_cast<std::size_t>((pos.x - 1) * gridSize + pos.y - 1); }
    /// Null at a hole or off the board.
    Cell* neighbour(GridPos step) const;
    /// Left, right, above and below; null where there is none.
    std::array<Cell*, 4> neighbours() const;

    /// Its piece, or null.
    GameObject* go() const { return go_.get(); }
    /// Its piece if that is a `T`, else null.
    template <class T>
    T* goAs() const {
        return dynamic_cast<T*>(go());
    }
    bool isEmpty() const { return !go_; }
    bool go_is_a(std::string_view what) const { return go_ && go_->is_a(what); }

    /// Takes the piece from wherever it is, with all the cells that it covers from here.
    void setGameObject(GameObject& piece);
    /// Empties the cell, if it holds this piece.
    void release(const GameObject& piece);

    /// From the innermost to the outermost.
    const std::vector<AddOn*>& addOns() const { return addOns_; }
    bool addon_is_a(std::string_view what) const;
    /// True under a blocking add-on.
    bool isBlocked() const;

    void addAddOn(AddOn& addOn);
    /// Counts and removes the innermost add-on of a kind; false when there is none.
    bool destroyAddonByName(std::string_view name);

    /// A direct hit. The outermost add-on takes it first, and one that blocks keeps it from the piece even as it
    /// breaks. True when the piece was removed.
    bool remove(Source source = Source::none);
    /// Tells the four neighbours that the cube in this cell pops.
    void triggerNearRemove();
    void onNearRemove(const Pop& pop);
    /// Ignores pops next door for the rest of this turn.
    void blockNearRemove() { nearRemoveIgnore_.take(gate()); }

    /// The neighbours that are not blocked and whose piece passes `filter`; without one, any piece does.
    std::vector<Cell*> getNearby(const PieceFilter& filter = {}, EmptyCells empty = EmptyCells::skip) const;
    /// Its own piece and all that are connected to it through pieces that pass `filter`, depth first. Cells in `marks`
    /// are left out, and those found are added. A blocked cell is connected to nothing.
    std::vector<GameObject*> getAdjacentConnected(const PieceFilter& filter, CellMarks& marks) const;

    /// All cells exist and are filled.
    void onGameStart();

private:
    friend class Composite;

    const Gate& gate() const;
    bool isOpenTo(const PieceFilter& filter) const;
    void collectConnected(const PieceFilter& filter, CellMarks& marks, std::vector<GameObject*>& found) const;
    /// True when it was a blocking one.
    bool breakAddOn(AddOn& addOn);
    /// The same for the outermost.
    bool removeFirstAddon() { return breakAddOn(*addOns_.back()); }

    Handle<GameObject> go_;
    std::vector<AddOn*> addOns_;
    OncePerTurn nearRemoveIgnore_;
};

}  // namespace tilepop
