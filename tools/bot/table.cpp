/*
 * Sets up the assets and the stage once, then swaps boards on them; each build first clears away
 * the previous board and its result.
 */
#include "bot/table.hpp"

#include "core/cf.hpp"
#include "core/gameplay/board/building.hpp"
#include "utils/upgrade.hpp"

namespace tilepop::bot {
namespace {

/// The toolkit prints as it is made, so this has to come first.
umbo::Log& muted(umbo::Log& log) {
    log.setMute({.d = true, .print = true});
    return log;
}

JsonDocument loadAssets(Ui& ui) {
    ui.LOC.set(ui.device.packagedDocument("locales"));
    registerSheets(ui);
    return loadConstants(ui).OBJ;
}

}  // namespace

Table::Table()
    : log{system},
      device{engine, muted(log)},
      ui{engine, device, log},
      OBJ{loadAssets(ui)},
      catalogue{OBJ},
      hud{engine.stage.add()},
      tasks{hud.add<Tasks>(ui)},
      foreground{engine.stage.add()} {}

// The stage is emptied here because the members its objects may refer to are destroyed right after
// this body.
Table::~Table() {
    engine.stage.clear();
    engine.stage.sweep();
}

Board* Table::build(const LevelLayout& layout, std::uint64_t seed) {
    clear();
    // Seeded before building, so that draws made while the board is built repeat as well.
    engine.random = Random{seed};
    board_ = buildBoard(hud, {ui, catalogue, tasks, foreground}, layout, "on the table");
    if (board_) board_->ending.onResult = [this](const LevelOutcome& result) { outcome = result; };
    return board_.get();
}

void Table::clear() {
    if (board_) board_->ending.abandon();
    cleanTimed(engine);
    board_.kill();
    foreground.clear();
    tasks.clean();
    // Comes last, so that a result reported during the teardown is dropped too.
    outcome.reset();
}

}  // namespace tilepop::bot
