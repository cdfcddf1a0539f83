/*
 * Holds one mode at a time; each setter replaces it whole, so booster and tutorial never mix.
 */
#include "core/gameplay/board/tapModes.hpp"

#include "core/gameplay/board.hpp"

namespace tilepop {

void TapModes::setBoosterMode(BoosterTest test) {
    mode_ = {.booster = std::move(test)};
}

void TapModes::setTutorialMode(CellMarks allowed, Callback done) {
    mode_ = {.allowed = allowed, .tutorialDone = std::move(done)};
}

void TapModes::touch(Cell& cell, const TouchEvent& event) {
    if (cell.isEmpty() || cell.board.gate.isBlocked || !allows(cell)) return;

    // A copy, since what it calls may change the mode.
    const Mode mode = mode_;
    if (mode.booster) {
        if (mode.booster(cell)) setNormalMode();
    } else if (event.phase == TouchPhase::began) {
        // Reset before the calls below, so that a mode set by the piece or by `tutorialDone` stays
        // in force.
        setNormalMode();
        cell.go()->touch(event);
        call(mode.tutorialDone);
    }
}

}  // namespace tilepop
