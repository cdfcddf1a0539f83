/*
 * Times a board without a window: at rest, through its busiest move, while it is built, and under
 * the bot. Each benchmark owns one board fixture and reuses it for all its iterations. Where
 * drawing matters, an update runs the engine's frames and then flattens the stage into the
 * fixture's draw list, which stands in for what a renderer would be given.
 */
#include "allocations.hpp"
#include "bot/table.hpp"
#include "bot/trial.hpp"
#include "core/gameplay/gameObject/bonus/bonus.hpp"
#include "engine/render/drawList.hpp"

#include <benchmark/benchmark.h>

#include <numeric>

namespace tilepop {
namespace {

using Stopwatch = std::chrono::steady_clock;

/// Nine by nine cubes of five colours under the goals panel.
struct FullBoard : bot::Table {
    const LevelLayout layout =
        LevelLayout::read(*JsonDocument::parse(R"({"mvs": 25, "tsk": {"1.2": 40, "1.3": 40}, "c": [6]})"));
    DrawList list;

    // The closing update flattens once before anything is timed, so that what only a first flatten
    // costs stays out of the figures.
    void open() {
        build(layout)->start();
        wait(3s);
        update();
    }

    void update() {
        frames();
        list.flatten(engine.stage, engine.screen);
    }

    void tapTwoFans() {
        for (const GridPos pos : {GridPos{5, 5}, GridPos{6, 5}}) {
            Cell& cell = *board().grid.at(pos);
            cell.go()->destroy(Counted::no);
            placeBonus(cell, BonusType::fan).updateNeighbors();
        }
        tap(board().grid.at({5, 5})->g.localToContent());
    }
};

void boardAtRest(benchmark::State& state) {
    FullBoard game;
    game.open();
    std::size_t allocations = 0;
    for ([[maybe_unused]] auto frame : state) {
        const std::size_t before = allocationCount();
        game.update();
        allocations += allocationCount() - before;
    }
    // The sum over all iterations and not an average, so a single allocation in any frame breaks a
    // budget of zero.
    state.counters["allocations"] = allocations;
    state.counters["commands"] = game.list.commands().size();
}
BENCHMARK(boardAtRest)->Unit(benchmark::kMicrosecond);

/// The busiest move there is, from the tap until the board is full again.
void fanWithFan(benchmark::State& state) {
    FullBoard game;
    std::vector<Millis> frames;
    for ([[maybe_unused]] auto move : state) {
        game.open();
        game.tapTwoFans();
        // An index and not an iterator, because the vector may move its elements as it grows. It
        // marks where this move's frames begin.
        const std::size_t earlier = frames.size();
        while (game.board().gate.isWaiting()) {
            const auto start = Stopwatch::now();
            game.update();
            frames.emplace_back(Stopwatch::now() - start);
        }
        // Only the updates count as the move's time; opening the board and placing the fans do
        // not.
        state.SetIterationTime(Seconds{std::reduce(frames.begin() + earlier, frames.end())}.count());
    }
    std::sort(frames.begin(), frames.end());
    // Over the frames of all moves together: of 1000 sorted times it takes the one at index 990.
    state.counters["p99ms"] = frames[frames.size() * 99 / 100].count();
}
BENCHMARK(fanWithFan)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

/// With the removal of the level before it.
void buildLevel(benchmark::State& state) {
    FullBoard game;
    for ([[maybe_unused]] auto level : state) {
        game.build(game.layout);
        game.frames();
    }
}
BENCHMARK(buildLevel)->Unit(benchmark::kMillisecond);

/// Whole games without drawing.
void botGames(benchmark::State& state) {
    FullBoard game;
    Seconds played{};
    bot::Style style;
    for ([[maybe_unused]] auto level : state) {
        // Frames times the length of a frame is the time a player would have spent. The rate
        // divides it by the measured seconds, so 600 seconds of play in 2 give 300.
        played += bot::playLayout(game, game.layout, style).frames * HeadlessHost::frameTime;
        ++style.seed;
    }
    state.counters["timesRealTime"] = benchmark::Counter{played.count(), benchmark::Counter::kIsRate};
}
BENCHMARK(botGames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tilepop
