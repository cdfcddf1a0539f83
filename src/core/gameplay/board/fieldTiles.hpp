#pragma once

namespace tilepop {

class Cell;

/// Draws the four quarters of a cell's background. Each is picked by the three cells that meet at its corner, so that
/// together they give a board of any shape one rim.
void drawFieldTiles(Cell& cell);

}  // namespace tilepop
