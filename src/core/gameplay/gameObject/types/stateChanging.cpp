/*
 * Finds a piece's group by walking over adjacent siblings, and tells every member the group's
 * size.
 */
#include "core/gameplay/gameObject/types/stateChanging.hpp"

namespace tilepop {

void StateChanging::setSiblingsChainSize(int size) {
    numberSiblings_ = size;
    onSiblingsNumberChange();
}

std::vector<StateChanging*> StateChanging::getSiblingsChain(CellMarks& marks) const {
    std::vector<StateChanging*> chain;
    // Without a cell there is no group, so updateNeighbors() then does nothing.
    if (!holdsNode()) return chain;

    const PieceFilter sibling = [this](const GameObject& other) { return isSibling(other); };
    for (GameObject* piece : node().getAdjacentConnected(sibling, marks)) {
        // The cast is unchecked: isSibling() must accept nothing but StateChanging pieces.
        chain.push_back(static_cast<StateChanging*>(piece));
    }
    return chain;
}

std::vector<StateChanging*> StateChanging::getSiblingsChain() const {
    CellMarks marks;
    return getSiblingsChain(marks);
}

void StateChanging::updateNeighbors() const {
    const std::vector<StateChanging*> chain = getSiblingsChain();
    for (StateChanging* member : chain) member->setSiblingsChainSize(static_cast<int>(chain.size()));
}

}  // namespace tilepop
