// The benchmark `updateAndFlatten` in WebAssembly, for Node.

#include "crowd.hpp"
#include "engine/engine.hpp"
#include "engine/render/drawList.hpp"
#include "hosts/common/diskFiles.hpp"
#include "hosts/common/steadyClock.hpp"
#include "hosts/headless/recordingSystem.hpp"
#include "hosts/headless/scriptedHttp.hpp"
#include "hosts/headless/virtualClock.hpp"

#include <fmt/core.h>

int main() {
    using namespace tilepop;
    // 500 rounds of 50 frames make 25,000 frames. A round is timed as a whole and divided by 50,
    // which evens out single frames.
    constexpr int rounds = 500;
    constexpr int framesInRound = 50;

    VirtualClock clock{0};
    DiskFiles files{{.resources = TILEPOP_ASSETS_DIR}};
    ScriptedHttp http{clock};
    RecordingSystem system;
    Engine engine{{clock, files, http, system}, {}};
    addCrowd(engine);
    DrawList list;

    // The best round is one that neither the compiler's warming up nor another process held back.
    Millis best = 1h;
    for (int round = 0; round < rounds; ++round) {
        const SteadyClock stopwatch;
        for (int frame = 0; frame < framesInRound; ++frame) {
            // The engine's time moves by a sixtieth of a second a frame however long the frame
            // really takes, so the run does not wait for a display.
            clock.advanceTo(clock.elapsed() + Millis{1000.0 / 60});
            engine.frame();
            list.flatten(engine.stage, engine.screen);
        }
        best = std::min(best, stopwatch.elapsed() / framesInRound);
    }
    // The milliseconds come first because webAssembly in bench/packageBench.cpp reads the number
    // at the start of the output and ignores the rest.
    fmt::print("{:.4f} ms, {} quads\n", best.count(), list.vertices().size() / 4);
}
