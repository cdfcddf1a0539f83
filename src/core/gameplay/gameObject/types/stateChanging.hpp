#pragma once

#include "core/gameplay/cell.hpp"
#include "core/gameplay/gameObject/types/implements/collapsible.hpp"

namespace tilepop {

/// A piece that forms groups with its like, and shows how large its group is: cubes and bonuses.
class StateChanging : public Collapsible {
public:
    bool is_a(std::string_view what) const override { return what == "stateChanging" || Collapsible::is_a(what); }

    /// The size of its group at the last recount.
    int numberSiblings() const { return numberSiblings_; }
    void setSiblingsChainSize(int size);

    /// Its group as it is now, itself first. Cells in `marks` are left out, and the group's own are added.
    std::vector<StateChanging*> getSiblingsChain(CellMarks& marks) const;
    std::vector<StateChanging*> getSiblingsChain() const;
    /// Recounts its own group alone.
    void updateNeighbors() const;

protected:
    using Collapsible::Collapsible;

    virtual bool isSibling(const GameObject& other) const = 0;
    virtual void onSiblingsNumberChange() = 0;

private:
    int numberSiblings_ = 1;
};

}  // namespace tilepop
