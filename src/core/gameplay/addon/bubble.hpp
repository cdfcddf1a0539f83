#pragma once

#include "core/gameplay/pieceArt.hpp"

namespace tilepop {

/// Blocks nothing, and bursts with the cube or the bonus under it.
class Bubble final : public AddOn {
public:
    static constexpr Vec2 seat{0, -8};

    explicit Bubble(Board& board) : AddOn{board, {.kind = "bubble", .order = 1, .inTopGroup = true}} {
        ui().placeImage(*this, {.url = "res/gameplay/addons/bubble.png", .w = 103, .h = 107});
        position(seat);
    }

    /// Nothing bursts it for the rest of this turn.
    void setInactive() { inactive_.take(gate()); }
    void setActive() { inactive_ = {}; }

    bool onRemove() override {
        if (inactive_.isTaken(gate())) return false;
        if (!node().go_is_a("basic") && !node().go_is_a("bonus")) return false;
        burst({"bubble", "bubbles"});
        audio().play("bubble_destroy");
        return true;
    }

private:
    OncePerTurn inactive_;
};

}  // namespace tilepop
