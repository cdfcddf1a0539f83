/*
 * Steps a headless host frame by frame against the thread's processor clock. The longest update
 * and the longest whole frame are kept separately, so the two may come from different frames.
 */
#include "frameMeter.hpp"

#include "engine/render/texture.hpp"
#include "hosts/headless/headlessHost.hpp"

#include <ctime>

namespace tilepop {

Millis threadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds{time.tv_sec} + std::chrono::nanoseconds{time.tv_nsec};
}

void FrameMeter::run(Millis time, const Callback& action) {
    for (Millis passed{}; passed < time; passed += HeadlessHost::frameTime) {
        const Millis start = threadTime();
        if (action && passed == 0ms) action();
        host_.frames();
        list_.flatten(host_.engine.stage, host_.engine.screen);
        slowest_.update = std::max(slowest_.update, threadTime() - start);
        decodeNewPictures();
        slowest_.frame = std::max(slowest_.frame, threadTime() - start);
    }
}

void FrameMeter::decodeNewPictures() {
    for (const DrawCommand& command : list_.commands()) {
        // The set shares ownership, so a texture stays alive once seen and no later one can take
        // its address and pass for decoded.
        if (command.texture && decoded_.insert(command.texture).second) command.texture->pixels();
    }
}

}  // namespace tilepop
