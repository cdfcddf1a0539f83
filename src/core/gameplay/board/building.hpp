#pragma once

#include "core/gameplay/board.hpp"

namespace tilepop {

struct LevelLayout;

/// Builds the board of a layout at the back of `parent`, with input closed, and gives the goals panel its goals and
/// moves. What is faulty in the layout is logged under `levelName` and left out; null when no board is left.
Board* buildBoard(Group& parent, const BoardSetting& setting, const LevelLayout& layout, std::string_view levelName);

}  // namespace tilepop
