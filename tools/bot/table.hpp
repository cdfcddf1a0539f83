#pragma once

#include "core/gameplay/board.hpp"
#include "core/gameplay/catalogue.hpp"
#include "core/gameplay/tasks.hpp"
#include "data/levelLayout.hpp"
#include "hosts/headless/headlessHost.hpp"
#include "utils/ui.hpp"

namespace tilepop::bot {

/// The real board and its goals panel on the headless host, without the game around them. It loads the assets once and
/// serves any number of boards, one at a time.
class Table : public HeadlessHost {
public:
    umbo::Log log;
    umbo::Device device;
    Ui ui;
    const JsonDocument OBJ;
    const Catalogue catalogue;
    Group& hud;
    Tasks& tasks;
    Group& foreground;

    /// Set when the current board has come to its result.
    std::optional<LevelOutcome> outcome;

    Table();
    ~Table();

    /// Replaces the board with that of a layout, not started yet; null when it cannot be built. The same layout, seed
    /// and touches give the same game.
    Board* build(const LevelLayout& layout, std::uint64_t seed = 1);
    /// Leaves the level as the player would.
    void clear();

    Board& board() const { return *board_; }

private:
    Handle<Board> board_;
};

}  // namespace tilepop::bot
