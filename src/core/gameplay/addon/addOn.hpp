#pragma once

#include "core/gameplay/boardObject.hpp"

namespace tilepop {

struct AddOnTraits {
    std::string_view kind;
    /// The highest on a cell is the outermost, and the only one that strikes reach.
    int order = 0;
    /// The piece beneath cannot be tapped or hit, joins no group and does not fall.
    bool blocking = false;
    /// It is drawn in the top layer, above every piece.
    bool inTopGroup = false;
};

/// An overlay that belongs to a cell: pieces come and go beneath it. A kind says which strikes break it; the cell then
/// counts and removes it.
class AddOn : public BoardObject {
public:
    bool is_a(std::string_view what) const override { return what == "addon" || BoardObject::is_a(what); }
    int getOrder() const { return traits_.order; }
    bool isBlocked() const { return traits_.blocking; }

    /// A direct hit. Returns true, after its last effects, when it breaks.
    virtual bool onRemove() { return false; }
    /// The same for a cube popping next door.
    virtual bool onNearRemove(const Pop& /*pop*/) { return false; }

    /// Puts its art on top of its layer of the cell: also to seat it again after a flight.
    void setNode(Cell& cell);

protected:
    AddOn(Board& board, const AddOnTraits& traits) : BoardObject{board, traits.kind}, traits_{traits} {}

private:
    friend class Cell;

    /// Counts it for its goal and removes it.
    void destroy();

    AddOnTraits traits_;
};

}  // namespace tilepop
