#pragma once

namespace tilepop {

class Board;

/// Swaps the free cubes at random, makes sure of a pair where there can be one, and slides them to their new cells.
/// Input is closed until they are there.
void shuffle(Board& board);

}  // namespace tilepop
