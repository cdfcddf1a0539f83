#pragma once

#include "core/gameplay/gameObject/types/luggage.hpp"

namespace tilepop {

/// A suitcase of one cell.
class SmallCase final : public Luggage {
public:
    explicit SmallCase(Board& board) : Luggage{board, {.kind = "smallCase", .taskFlying = true}} {
        ui().placeImage(*this, {.url = "res/gameplay/addons/case.png", .w = 80, .h = 127});
    }

    /// One that was held at the bottom goes as soon as it is free.
    void onAddonRemove() override {
        if (isAtBottom() && !node().isBlocked() && !isCollapsing() && !toBeRemoved()) collect();
    }

private:
    void collect() override {
        audio().play("case_destroy", {.delay = 50ms});
        audio().play("case_end", {.delay = 580ms});
        destroy();
    }
};

}  // namespace tilepop
