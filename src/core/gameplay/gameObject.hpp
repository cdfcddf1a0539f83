#pragma once

#include "core/gameplay/boardObject.hpp"
#include "core/gameplay/gameObject/types/composite.hpp"
#include "core/gameplay/gameObject/types/implements/bonusSolitaryReact.hpp"

namespace tilepop {

/// What a kind of piece is, before any of its rules.
struct Traits {
    std::string_view kind;
    /// The columns and rows that it covers.
    GridPos sizes{1, 1};
    /// It is drawn in the top layer, above all other pieces and the add-ons.
    bool initInTopGroup = false;
    /// It takes one direct hit a turn from each source, however many of its cells that strikes.
    bool bonusSolitaryReact = false;
    /// When a goal counts it, it flies there.
    bool taskFlying = false;
    /// How far apart its flights arrive.
    Millis deployDelayTime = 50ms;
};

enum class Counted { yes, no };

/// A piece: whatever stands in a cell. Three things can happen to it, and a kind is its answers to them:
///
///     a tap                      onTouch        by default it wobbles
///     a cube popping next door   onNearRemove   by default nothing
///     a direct hit               onRemove       by default it is destroyed
///
/// This base never moves; pieces that fall derive from `Collapsible`.
class GameObject : public BoardObject {
public:
    /// Its colour, for kinds that goals count by colour.
    std::optional<int> type;
    /// It refuses taps, whatever lies on its cell.
    bool isBlocked = false;

    bool is_a(std::string_view what) const override;
    const Traits& traits() const { return traits_; }
    const Composite& footprint() const { return footprint_; }
    bool isDestroyed() const { return isDestroyed_; }
    virtual bool isCollapsing() const { return false; }
    /// False once it has left its cell, though it may still be playing there.
    bool holdsNode() const;

    /// The middle of the cells it covers, in the board's coordinates.
    Vec2 getCenterPos() const { return footprint_.centre(); }
    void setScale(float horizontal, float vertical) { scale(horizontal, vertical); }

    // What its cell passes on.
    void touch(const TouchEvent& event);
    /// True when the hit destroyed it.
    bool remove(const Hit& hit);
    virtual void onNearRemove(const Pop& /*pop*/) {}
    virtual void onAddonAdded() {}
    virtual void onAddonRemove() {}

    /// Empties the cells that still hold it.
    void loseNode() { footprint_.release(*this); }
    /// Counts it, empties its cells and removes it. Its memory lasts to the end of the frame; its timers do not.
    virtual void destroy(Counted counted = Counted::yes);

    /// Offers it to its kind's subscribers and goals, under its own colour unless another is given. True when a goal
    /// took it.
    bool globalCountInc(std::optional<int> color = {}, const FlightOptions& options = {});
    void taskCallback(Task& task, const FlightOptions& options) override;

protected:
    GameObject(Board& board, const Traits& traits);

    virtual void onTouch() { shake(); }
    /// Returns true to be destroyed now.
    virtual bool onRemove(const Hit& /*hit*/) { return true; }
    /// Its last effects; it still stands in its cell.
    virtual void onDestroy() {}
    virtual void shake();

    /// The flight to a goal that has counted it. `wait` is its place in the queue of flights.
    virtual void animateFlying(Task& task, Millis wait, const FlightOptions& options);

    /// The step of `destroy` between counting and leaving.
    virtual void windDown() { onDestroy(); }
    void markDestroyed() { isDestroyed_ = true; }

private:
    friend class Cell;

    void setNode(Cell& cell);
    void flyTowardsTask(Task& task, const FlightOptions& options);

    Traits traits_;
    Composite footprint_;
    BonusSolitaryReact ignoreBonuses_;
    bool isDestroyed_ = false;
};

}  // namespace tilepop
