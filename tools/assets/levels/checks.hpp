#pragma once

#include "assets/levels/levelText.hpp"

namespace tilepop::assets {

/// Throws a `LevelFault` for the first thing that would make the level break or keep it from being won.
void check(const LevelText& level);

/// How many things that count for `goal` the grid holds or its spawners throw.
int supplyOf(const Thing& goal, const Grid& grid);

/// The cubes that a tap on `spot` takes. Throws when they are no group, or when a random cube might join them.
std::vector<Grid::Spot> groupAt(Grid::Spot spot, const Grid& grid);

}  // namespace tilepop::assets
