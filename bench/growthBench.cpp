// Whether anything piles up in a long sitting.

#include "app/app.hpp"
#include "bot/campaign.hpp"
#include "core/shell.hpp"
#include "drive/game.hpp"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace tilepop {
namespace {

constexpr int levels = 200;

std::size_t countNodes(const Node& node) {
    std::size_t count = 1;
    if (const auto* group = dynamic_cast<const Group*>(&node)) {
        for (std::size_t i = 0; i < group->numChildren(); ++i) count += countNodes(group->child(i));
    }
    return count;
}

std::map<std::string, double> census(drive::Game& game) {
    game.wait(30s);  // For the last flourishes to end.

    // These records are the headless host's, and no part of the game.
    game.system.log = std::vector<std::string>{};
    game.http.requests = std::vector<HttpRequest>{};

    const struct mallinfo2 heap = mallinfo2();
    const Engine& engine = game.engine;
    return {{"KiB", (heap.uordblks + heap.hblkhd) / 1024.0},
            {"objects", countNodes(engine.stage)},
            {"timers", engine.timers.count()},
            {"tweens", engine.tweens.count()},
            {"listeners", engine.events.listenerCount()}};
}

/// Lets the bot win so many levels before the end of the game once more, and says what went wrong.
std::string replayLast(drive::Game& game, int count) {
    Data& data = game.app().shell().data;
    data.misc().set(ulocal::wait_update, 0);
    data.set(udata::level, data.level().max - count + 1);
    data.fireAll();
    return bot::playCampaign(game).fault;
}

/// A first run through the game fills the caches. Both counts are taken on the home page after the last level.
void growth(benchmark::State& state) {
    for ([[maybe_unused]] auto once : state) {
        drive::Game game;
        // The headless host would keep each of these questions, since nobody answers them.
        game.app().shell().data.misc().set(ulocal::rate_done, true);
        const bot::CampaignReport first = bot::playCampaign(game);
        std::string fault = first.fault;
        const auto before = census(game);
        for (int left = levels; left > 0 && fault.empty(); left -= first.levelsWon) {
            fault = replayLast(game, std::min(left, first.levelsWon));
        }
        if (!fault.empty()) return state.SkipWithError(fault.c_str());
        for (const auto& [name, count] : census(game)) state.counters[name] = count - before.at(name);
    }
}
BENCHMARK(growth)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace tilepop
