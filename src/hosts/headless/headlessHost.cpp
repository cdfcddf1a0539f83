/*
 * Drives an engine by hand on a virtual clock. Waiting, tapping and dragging all come down to
 * frames, which advances the clock, checks the save lock and then runs one engine frame. Input
 * goes straight to the engine, and screenshots draw its stage through a camera made on first use.
 */
#include "hosts/headless/headlessHost.hpp"

#include "hosts/headless/camera.hpp"

#include <cmath>

namespace tilepop {
namespace {

int framesIn(Millis time) {
    constexpr double roundingAllowance = 1e-6;
    // The allowance keeps a rounding error from adding a frame: 200 ms is 12 frames, even if the
    // division gives slightly more than 12. A true remainder still rounds up, so 20 ms takes 2.
    return static_cast<int>(std::ceil(time / HeadlessHost::frameTime - roundingAllowance));
}

}  // namespace

HeadlessHost::HeadlessHost(const HeadlessOptions& options)
    : clock{options.now},
      files{options.dataFolder, options.files},
      http{clock},
      system{options.device},
      engine{{clock, files, http, system, options.speaker}, options.engine} {
    if (!options.dataFolder.empty()) saveLock.emplace(options.dataFolder);
}

// Defined here because deleting the camera needs its complete type, which the header only
// declares.
HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::frames(int count) {
    for (int i = 0; i < count; ++i) {
        // Counted rather than summed, so that sixty frames are exactly a second however long the game runs.
        clock.advanceTo(Millis{static_cast<double>(++frameCount_) * 1000 / 60});
        if (saveLock && saveLock->poll()) {
            send(AppEvent::suspend);
            send(AppEvent::exit);
            system.requestExit();
        }
        engine.frame();
    }
}

void HeadlessHost::wait(Millis time) {
    frames(framesIn(time));
}

bool HeadlessHost::waitUntil(const std::function<bool()>& condition, Millis limit) {
    // The condition is tested before the first frame and after the last, so a limit of zero still
    // tests it once.
    for (int left = framesIn(limit); !condition(); --left) {
        if (left <= 0) return false;
        frames();
    }
    return true;
}

void HeadlessHost::tap(Vec2 point) {
    press(point);
    frames();
    release(point);
}

void HeadlessHost::drag(Vec2 from, Vec2 to, Millis time) {
    // At least one step, so a drag over no time still reaches its end. Over 200 ms, a drag of 120
    // units moves 10 in each of 12 frames.
    const int steps = std::max(framesIn(time), 1);
    press(from);
    for (int step = 1; step <= steps; ++step) {
        move(from + (to - from) * step / steps);
        frames();
    }
    release(to);
}

void HeadlessHost::key(Key key) {
    engine.input.key({key, KeyPhase::down});
    engine.input.key({key, KeyPhase::up});
}

void HeadlessHost::send(AppEvent event) {
    // Touches still held are cancelled before the application hears that it is suspended.
    if (event == AppEvent::suspend) engine.input.cancelTouches();
    engine.events.send(event);
}

Bitmap HeadlessHost::screenshot() {
    const Vec2 size = engine.screen.pixelSize();
    // A camera's size is fixed when it is made, so a changed screen needs a new one.
    if (camera_ && camera_->size() != size) camera_.reset();
    if (!camera_) camera_ = std::make_unique<Camera>(size);
    return camera_->shoot(engine.stage, engine.screen);
}

bool HeadlessHost::saveScreenshot(const std::string& file) {
    return writePng(screenshot(), file);
}

}  // namespace tilepop
