// The game in a real window. These need a display.

#include "command.hpp"
#include "engine/time.hpp"
#include "hosts/temporaryFolder.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace tilepop {
namespace {

/// A sound device that takes samples and plays none, so that the figures do not depend on the machine's.
const std::string quietly = "ALSOFT_DRIVERS=null ";

/// From the start of the command to the moment that its first frame is on the screen.
std::optional<Millis> timeToFirstFrame(const std::string& program) {
    const auto start = std::chrono::steady_clock::now().time_since_epoch();
    const auto output = outputOf(quietly + "LD_PRELOAD=bench/libbench-one-frame.so " + program + " 2>/dev/null");
    const std::string mark = "\nshown at ";
    const auto at = output ? output->rfind(mark) : std::string::npos;
    if (at == std::string::npos) return std::nullopt;
    const std::chrono::nanoseconds shown{std::stoll(output->substr(at + mark.size()))};
    return shown - start;
}

Millis middleOf(std::vector<Millis> times) {
    std::ranges::sort(times);
    const std::size_t half = times.size() / 2;
    return times.size() % 2 ? times[half] : (times[half - 1] + times[half]) / 2;
}

/// The game and the empty window take turns. The middle turn of each counts: the best of each depends on a lucky turn,
/// above all the empty window's, whose opening of the display varies most.
void firstFrame(benchmark::State& state) {
    std::vector<Millis> empty;
    std::vector<Millis> game;
    for ([[maybe_unused]] auto turn : state) {
        const TemporaryFolder saves;
        const auto emptyTurn = timeToFirstFrame("bin/bench-empty-window");
        const auto gameTurn =
            timeToFirstFrame("bin/tilepop --screen 750x1334 --server http://127.0.0.1:1 --data " + saves.path());
        if (!emptyTurn || !gameTurn) return state.SkipWithError("no window opens");
        empty.push_back(*emptyTurn);
        game.push_back(*gameTurn);
    }
    state.counters["ms"] = middleOf(game).count();
    state.counters["emptyMs"] = middleOf(empty).count();
    state.counters["timesEmpty"] = middleOf(game) / middleOf(empty);
    state.counters["bestMs"] = std::ranges::min(game).count();
    state.counters["bestEmptyMs"] = std::ranges::min(empty).count();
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
