#pragma once

#include "bot/player.hpp"
#include "core/gameplay/board/ending.hpp"

namespace tilepop {
struct LevelLayout;
}

namespace tilepop::bot {

class Table;

/// How one game went.
struct Trial {
    /// Nothing for a game that was left, or that went wrong.
    std::optional<LevelOutcome> outcome;
    int movesMade = 0;
    int frames = 0;
    std::string fault;
};

/// Plays a layout on the bare table, from the start to the result; `style.seed` also seeds the board.
Trial playLayout(Table& table, const LevelLayout& layout, const Style& style = {});

/// Plays a board that has been started to its result, declining any more moves.
Trial playToResult(HeadlessHost& host, Board& board, const Style& style = {});

}  // namespace tilepop::bot
