#pragma once

#include "core/gameplay/gameObject/types/stagedPiece.hpp"

namespace tilepop {

/// Is peeled in three steps, and then flies to its goal.
class Orange final : public StagedPiece {
public:
    explicit Orange(Board& board)
        : StagedPiece{board, {.kind = "orange", .taskFlying = true}, {.count = 3, .size = {78, 103}, .y = -5}} {}

private:
    void onStageLost() override {
        audio().play(stage() > 0 ? "orange_dec" : "orange_destroy", {.delay = 30ms});
        if (stage() > 0) burst({"orange"});
    }

    void animateFlying(Task& task, Millis wait, const FlightOptions& /*options*/) override {
        StagedPiece::animateFlying(task, wait, {.cb = [&audio = audio()] { audio.play("fly_end", {.delay = 50ms}); }});
    }
};

}  // namespace tilepop
