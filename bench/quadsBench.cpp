/*
 * Measures a frame of a crowded stage in two ways: the update and flattening alone, with their
 * allocations, and the whole frame with drawing, as a multiple of bare OpenGL's time for the same
 * quads.
 */
#include "allocations.hpp"
#include "bareGl.hpp"
#include "crowd.hpp"
#include "engine/render/renderer.hpp"
#include "hosts/headless/headlessHost.hpp"
#include "hosts/headless/offscreenContext.hpp"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

namespace tilepop {
namespace {

struct Crowd {
    HeadlessHost host;
    DrawList list;

    // The first update fills the list, so its pixel size and vertices can be read right after
    // construction.
    Crowd() {
        addCrowd(host.engine);
        update();
    }

    void update() {
        host.frames();
        list.flatten(host.engine.stage, host.engine.screen);
    }
};

void updateAndFlatten(benchmark::State& state) {
    Crowd crowd;
    std::size_t allocations = 0;
    for ([[maybe_unused]] auto frame : state) {
        const std::size_t before = allocationCount();
        crowd.update();
        allocations += allocationCount() - before;
    }
    // This is the sum over all iterations, not a figure for one frame.
    state.counters["allocations"] = allocations;
    state.counters["commands"] = crowd.list.commands().size();
    const std::size_t quads = crowd.list.vertices().size() / 4;
    state.counters["quads"] = quads;
}
BENCHMARK(updateAndFlatten)->Unit(benchmark::kMicrosecond);

// The context is switched before the clock starts, so that is not counted. Without glFinish the
// time could end while the drawing is still queued.
Seconds timeToDraw(OffscreenContext& context, const Callback& draw) {
    context.makeCurrent();
    const auto start = std::chrono::steady_clock::now();
    draw();
    glFinish();
    return std::chrono::steady_clock::now() - start;
}

/// Ours and bare OpenGL take turns, so that a busy machine slows both alike.
void wholeFrame(benchmark::State& state) {
    Crowd crowd;
    OffscreenContext bareContext{crowd.list.pixelSize()};
    // OpenGL objects belong to the context that is current when they are made, so each side's
    // preparation follows the creation of its own context.
    prepareBareGl(crowd.list);
    OffscreenContext context{crowd.list.pixelSize()};
    Renderer renderer;
    // This draws the vertices of the latest update, so its time leaves out the updating and
    // flattening that our frame includes.
    const Callback bareFrame = [&] { drawWithBareGl(crowd.list.vertices()); };
    const Callback frame = [&] {
        crowd.update();
        renderer.draw(crowd.list);
    };
    // One untimed draw on each side keeps the costs of a first frame out of the totals.
    timeToDraw(context, frame);
    timeToDraw(bareContext, bareFrame);

    Seconds bareTotal{};
    Seconds total{};
    for ([[maybe_unused]] auto turn : state) {
        bareTotal += timeToDraw(bareContext, bareFrame);
        const Seconds time = timeToDraw(context, frame);
        state.SetIterationTime(time.count());
        total += time;
    }
    // With totals of 600 ms for ours and 400 ms for bare OpenGL, this is 1.5.
    state.counters["timesBareGl"] = total / bareTotal;
}
BENCHMARK(wholeFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);

}  // namespace
}  // namespace tilepop
