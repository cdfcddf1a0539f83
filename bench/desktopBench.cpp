// The game in a real window. These need a display.

#include "command.hpp"
#include "hosts/common/steadyClock.hpp"
#include "hosts/temporaryFolder.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace tilepop {
namespace {

/// A sound device that takes samples and plays none, so that the figures do not depend on the machine's.
const std::string quietly = "ALSOFT_DRIVERS=null ";

std::optional<Millis> timeToFirstFrame(const std::string& program) {
    const SteadyClock stopwatch;
    if (!outputOf(quietly + "LD_PRELOAD=bench/libbench-one-frame.so " + program + " 2>&1")) return std::nullopt;
    return stopwatch.elapsed();
}

/// From the start of the process. The game and the empty window take turns, and the best of each counts.
void firstFrame(benchmark::State& state) {
    Millis bestEmpty = 1h;
    Millis best = 1h;
    for ([[maybe_unused]] auto turn : state) {
        const TemporaryFolder saves;
        const auto empty = timeToFirstFrame("bin/bench-empty-window");
        const auto game =
            timeToFirstFrame("bin/tilepop --screen 750x1334 --server http://127.0.0.1:1 --data " + saves.path());
        if (!empty || !game) return state.SkipWithError("no window opens");
        bestEmpty = std::min(bestEmpty, *empty);
        best = std::min(best, *game);
    }
    state.counters["ms"] = best.count();
    state.counters["emptyMs"] = bestEmpty.count();
    state.counters["timesEmpty"] = best / bestEmpty;
}
BENCHMARK(firstFrame)->Unit(benchmark::kMillisecond)->Iterations(15);

void levelMemory(benchmark::State& state) {
    for ([[maybe_unused]] auto visit : state) {
        const TemporaryFolder saves;
        const auto kib = outputOf(quietly + "bin/bench-level-memory " + saves.path() + " 2>/dev/null");
        if (!kib) return state.SkipWithError("the level was not reached");
        state.counters["MiB"] = std::stod(*kib) / 1024;
    }
}
BENCHMARK(levelMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace tilepop
