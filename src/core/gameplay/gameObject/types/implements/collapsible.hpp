#pragma once

#include "core/gameplay/gameObject.hpp"

namespace tilepop {

/// A piece that falls. Its target cell holds it from the moment it sets off; only its art is still on the way.
/// When one is destroyed while its kind has a pending count, another is queued to drop into its column.
class Collapsible : public GameObject {
public:
    bool is_a(std::string_view what) const override { return what == "collapsible" || GameObject::is_a(what); }
    bool isCollapsing() const override { return fall_.has_value(); }

    /// Where it would fall to from where it stands; null when it rests.
    Cell* checkCollapse() const;
    /// The lowest cell that it can reach in `column` from above the row `fromRow - 1`, passing over holes.
    virtual Cell* checkCollapseGlobal(int column, int fromRow = gridSize + 1) const;

    /// Falls if it can. Delays are measured in rows.
    void collapse(float delay = 0);
    /// Starts a fall, from above the board for a piece without a cell, or gives a running fall a new target.
    void collapseToNode(Cell& cell, float delay);

    /// How many rows above its cell it is.
    float rowsToFall() const { return fall_ ? -fall_->offset / cellPitch : 0; }

protected:
    using GameObject::GameObject;

    /// It has landed. Returns true to skip the bounce.
    virtual bool onCollapse() { return false; }
    /// The bounce has ended or was cut short.
    virtual void onCollapseAnimationEnd() {}

    /// Queues its replacement, if one is pending.
    virtual void respawn();
    /// Leaves it hanging where it is, for another motion to take over.
    void stopFalling() { fall_.reset(); }

    void windDown() override;

private:
    friend class Falling;

    struct Fall {
        float offset;  ///< From its cell, so negative.
        float collapseSpeed;
    };

    /// One frame of the fall; true when that has ended.
    bool updateCollapseDeltaTime(Seconds step);
    void collapseAnimation();

    std::optional<Fall> fall_;
};

}  // namespace tilepop
