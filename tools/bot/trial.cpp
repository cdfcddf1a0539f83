/*
 * Lets a `Player` play one board and gathers the result, the counts and any fault into a `Trial`.
 */
#include "bot/trial.hpp"

#include "bot/table.hpp"

namespace tilepop::bot {

Trial playLayout(Table& table, const LevelLayout& layout, const Style& style) {
    Board* board = table.build(layout, style.seed);
    if (!board) return {.fault = "the board cannot be built"};
    board->start();
    return playToResult(table, *board, style);
}

Trial playToResult(HeadlessHost& host, Board& board, const Style& style) {
    // Shared with the callback, which stays on the board after this function has returned.
    const auto outcome = std::make_shared<std::optional<LevelOutcome>>();
    board.ending.onOutOfMoves = {};
    // Wraps the handler already set, so that `Table` still records its outcome.
    board.ending.onResult = [outcome, show = board.ending.onResult](const LevelOutcome& result) {
        *outcome = result;
        call(show, result);
    };

    Player player{host, board, style};
    player.play();
    player.waitUntil([&outcome] { return outcome->has_value(); });
    return {*outcome, player.movesMade(), player.frames(), player.fault()};
}

}  // namespace tilepop::bot
