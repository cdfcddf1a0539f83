/*
 * A frame listener on the group moves it and adds up the frame steps.
 */
#include "core/menu/update.hpp"

#include "engine/engine.hpp"

namespace tilepop {

void installUpdatePump(Engine& engine, VoGroup& group) {
    engine.events.listen<FrameEvent>(group, [&engine, &group, carry = Seconds{}](const FrameEvent& frame) mutable {
        if (!group.onScreen()) return;
        group.update(frame.step);
        carry += frame.step;
        if (carry < 1s) return;
        // After 2.3 s in one step a single tick goes out and 0.3 s stays.
        carry -= std::chrono::floor<std::chrono::seconds>(carry);
        group.call2visible(engine.clock.now());
    });
}

}  // namespace tilepop
