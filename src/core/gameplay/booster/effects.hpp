#pragma once

#include <span>
#include <string_view>

namespace tilepop {

class Cell;

struct BoosterKind {
    std::string_view id;
    /// Also the skin of its button and its hint panel.
    std::string_view name;
    /// Acts on the tapped cell, and holds the board until it is done. False when it refuses the cell.
    bool (*effect)(Cell& tapped);
};

std::span<const BoosterKind> boosterKinds();
/// Null for an id that is no booster of the level's own.
const BoosterKind* findBoosterKind(std::string_view id);

}  // namespace tilepop
