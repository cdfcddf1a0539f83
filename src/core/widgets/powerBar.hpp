#pragma once

#include "data/goods.hpp"
#include "data/keys.hpp"
#include "engine/display/group.hpp"

namespace tilepop {

class Data;
class Shell;

/// The win streak: each win in a row adds a free booster to the next level, up to four. It is stored whenever it is
/// set; the caller saves.
class PowerBar {
public:
    static constexpr int slotCount = udata::powerSteps;

    explicit PowerBar(Data& data) : data_{data} {}

    int level() const { return level_; }
    void set(int level);
    void reset() { set(0); }
    void inc() { set(level_ + 1); }

    /// The boosters that the streak grants.
    Amounts power() const;

private:
    Data& data_;
    int level_ = 0;
};

/// Shows the `PowerBar` as a row of boosters, centred on its position.
class BoosterBar : public Group {
public:
    BoosterBar(Shell& shell, Vec2 at);

    /// Draws the streak, if it has changed; `animate` announces its last slot.
    void invalidate(bool animate = false);
    /// Draws every slot, to show what the bar can be.
    void showFull() { drawSlots(PowerBar::slotCount, false); }

private:
    void drawSlots(int slots, bool animate);
    void announce(Node& icon, Node& background);

    Shell& shell_;
    std::optional<int> drawn_;
};

}  // namespace tilepop
