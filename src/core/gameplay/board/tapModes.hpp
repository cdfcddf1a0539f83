#pragma once

#include "core/gameplay/cell.hpp"

namespace tilepop {

/// Decides whom a touch on a cell is for: the piece, a booster that is being aimed, or the tutorial.
class TapModes {
public:
    /// Returns true when it has acted on the cell, which ends the mode.
    using BoosterTest = std::function<bool(Cell&)>;

    void setNormalMode() { mode_ = {}; }
    /// The next touch on a piece goes to `test` instead.
    void setBoosterMode(BoosterTest test);
    /// Only the `allowed` cells take taps; `done` follows the first.
    void setTutorialMode(CellMarks allowed, Callback done);

    /// False for a cell that the tutorial keeps taps from.
    bool allows(const Cell& cell) const { return !mode_.allowed || mode_.allowed->test(cell.index()); }

    void touch(Cell& cell, const TouchEvent& event);

private:
    struct Mode {
        BoosterTest booster;
        std::optional<CellMarks> allowed;
        Callback tutorialDone;
    };

    Mode mode_;
};

}  // namespace tilepop
