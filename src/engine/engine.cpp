#include "engine/engine.hpp"

#include <algorithm>

namespace tilepop {
namespace {

/// After a stall or a suspension the game goes on from where it was, instead of leaping ahead.
constexpr Millis longestStep = 100ms;

}  // namespace

Engine::Engine(const Platform& platform, const EngineOptions& options)
    : clock{platform.clock},
      files{platform.files},
      http{platform.http},
      system{platform.system},
      diagnostics{system},
      random{options.seed},
      decor{~options.seed},
      screen{options.screen, options.pixelSize},
      pictures{files, screen, diagnostics},
      fonts{files, diagnostics, options.fallbackFonts},
      mixer{files, platform.speaker, diagnostics},
      input{stage, events, system},
      scenes{stage, screen, tweens, diagnostics},
      lastElapsed_{clock.elapsed()} {}

Engine::~Engine() {
    // Display objects go first, while every service that their destructors may use still stands.
    stage.clear();
    stage.sweep();
}

void Engine::frame() {
    const Millis elapsed = clock.elapsed();
    const Millis step = std::min(elapsed - std::exchange(lastElapsed_, elapsed), longestStep);
    time_ += step;

    http.poll();
    tweens.setTime(time_);
    timers.advance(time_);
    tweens.advance();
    events.send(FrameEvent{time_, step});
    mixer.advance(step);
    input.advance();
    stage.sweep();
}

}  // namespace tilepop
