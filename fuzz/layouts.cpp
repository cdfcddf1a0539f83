#include "bot/player.hpp"
#include "bot/table.hpp"
#include "fuzz/targets.hpp"

namespace tilepop::fuzz {

void readLayout(std::string_view input) {
    const auto document = JsonDocument::parse(input);
    if (!document) return;

    // Loading the pictures anew would take far longer than the game.
    static bot::Table table;
    table.system.log.clear();
    Board* board = table.build(LevelLayout::read(*document));
    if (!board) return;
    board->start();
    bot::Player{table, *board, {.hurry = 0.2, .leaveAfter = 90}}.play();
}

}  // namespace tilepop::fuzz
