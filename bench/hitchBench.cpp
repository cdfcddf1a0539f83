// The slowest frames of the whole game. Everything is opened in a game that has just started, with nothing cached.

#include "app/app.hpp"
#include "core/gameplay/board.hpp"
#include "core/shell.hpp"
#include "core/windows/chestWnd.hpp"
#include "core/windows/heroWnd.hpp"
#include "core/windows/levelWnd.hpp"
#include "core/windows/shop.hpp"
#include "core/windows/slotWnd.hpp"
#include "core/windows/smallWnd.hpp"
#include "drive/game.hpp"
#include "drive/level.hpp"
#include "frameMeter.hpp"
#include "hosts/temporaryFolder.hpp"
#include "population.hpp"
#include "server/server.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace tilepop {
namespace {

constexpr EpochSeconds now = 1'700'000'000;
constexpr Vec2 plainScreen{750, 1334};
constexpr Vec2 denseScreen{1500, 2668};

/// A server on which the teams and the tournament boards are full.
struct BusyServer {
    TemporaryFolder folder;
    std::optional<server::Server> running;

    BusyServer() {
        server::populate(folder.path(), {.players = 3000, .teams = 100, .now = now});
        running.emplace(server::Options{.data = folder.path(), .now = now});
    }
};

/// The owner of a team, on the home page, with every frame measured from there on.
class Visitor {
public:
    drive::Game game;
    Shell& shell = game.app().shell();
    FrameMeter meter{game};
    /// What it looked for in vain.
    std::string lost;

    Visitor(const std::string& server, int player, Vec2 screen, int level)
        : game{{.server = server,
                .platform = DeviceKind::android,
                .deviceId = std::to_string(player),
                .screen = screen,
                .now = now}} {
        meter.run(1s);
        shell.data.set(udata::level, level);
        shell.data.misc().set(ulocal::team_alert, true);
        meter.run(2s);
        meter.take();
    }

    void open(const Callback& action) { meter.run(1500ms, action); }

    void click(const std::string& name) {
        const auto seen = game.find(name);
        if (seen) return tap(seen->shown.centre(), 1500ms);
        lost = name;
    }

    void choose(std::string_view key) { click(shell.ui.LOC(key)); }
    void openStartWindow() { click(shell.ui.LOC("menu.playlevel", {{"n", shell.getCurrentLevel()}})); }

    void enterLevel() {
        openStartWindow();
        choose("menu.play");
        meter.run(1s);
        if (!drive::boardOf(game)) lost = "board";
    }

    /// At random, which also sends the goals and the hints away.
    void tapCells(int count) {
        for (int i = 0; i < count && drive::boardOf(game); ++i) {
            tap(game.engine.decor.pick(drive::boardOf(game)->grid.cells())->bgGroup.localToContent(), 500ms);
        }
    }

private:
    void tap(Vec2 point, Millis wait) {
        meter.run(50ms, [&] { game.press(point); });
        meter.run(wait, [&] { game.release(point); });
    }
};

using Route = std::function<void(Visitor&)>;

struct Trip {
    std::string name;
    Route route;
    int level = 90;
};

/// Each step is a picture, or the key of a text.
Route clicks(std::vector<std::string> steps) {
    return [steps = std::move(steps)](Visitor& visitor) {
        for (const std::string& step : steps) step.ends_with(".png") ? visitor.click(step) : visitor.choose(step);
    };
}

Route calls(std::function<void(Shell&)> opener) {
    return [opener = std::move(opener)](Visitor& visitor) { visitor.open([&] { opener(visitor.shell); }); };
}

Route offer(Offer type) {
    return calls([type](Shell& shell) { createSmallWnd(shell, shell.topUI, {.type = type, .b = "b1"}); });
}

Route result(int stars) {
    return calls([stars](Shell& shell) {
        create123StarsWnd(shell, shell.topUI, {.stars = stars, .score = 9000, .plevel = shell.data.level()});
    });
}

std::vector<Trip> windowsAndPages() {
    return {
        {"shop page", clicks({"icon-shop.png"})},
        {"achievements", clicks({"icon-achieves.png"})},
        {"options and name", clicks({"icon-options.png", "options.changename"})},
        {"team", clicks({"icon-team.png", "team.btn.manage"})},
        {"team lists", clicks({"icon-team.png", "team.top", "tab-search.png"})},
        {"tournament", clicks({"events/star.png"})},
        {"gallery", clicks({"events/gallery.png"})},
        {"start window", &Visitor::openStartWindow},
        {"level", &Visitor::enterLevel},
        {"win", result(3)},
        {"loss", result(0)},
        {"heroes", calls([](Shell& shell) { createHeroWnd(shell, shell.topUI, {.hero = 3}); })},
        {"shop window", calls([](Shell& shell) { showShop(shell, {}); })},
        {"chest", calls([](Shell& shell) { claimChest(shell); })},
        {"slot machine", calls([](Shell& shell) {
             createSlotWindow(shell, shell.topUI, {.bonuses = {{"b1", 1}}});
         })},
        {"more moves", offer(Offer::nomoves)},
        {"more hearts", offer(Offer::nohearts)},
        {"more boosters", offer(Offer::buypowerups)},
        {"win streak", offer(Offer::powerbar)},
    };
}

std::vector<Trip> levels() {
    const Route play = [](Visitor& visitor) {
        visitor.enterLevel();
        visitor.meter.take();
        visitor.tapCells(30);
    };
    std::vector<Trip> trips;
    for (int level = 10; level <= 120; level += 10) trips.push_back({fmt::format("level {}", level), play, level});
    return trips;
}

/// The label says where the slowest frame was.
void hitches(benchmark::State& state, const std::vector<Trip>& trips, Vec2 screen) {
    const BusyServer server;
    FrameMeter::Slowest slowest;
    int player = 0;
    for ([[maybe_unused]] auto once : state) {
        for (const Trip& trip : trips) {
            Visitor visitor{server.running->address(), ++player, screen, trip.level};
            trip.route(visitor);
            if (!visitor.lost.empty()) return state.SkipWithError((trip.name + ": no " + visitor.lost).c_str());
            const auto [update, frame] = visitor.meter.take();
            if (frame > slowest.frame) state.SetLabel(trip.name);
            slowest = {std::max(slowest.update, update), std::max(slowest.frame, frame)};
        }
    }
    state.counters["updateMs"] = slowest.update.count();
    state.counters["frameMs"] = slowest.frame.count();
}
BENCHMARK_CAPTURE(hitches, opening1x, windowsAndPages(), plainScreen)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(hitches, opening2x, windowsAndPages(), denseScreen)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(hitches, playing1x, levels(), plainScreen)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(hitches, playing2x, levels(), denseScreen)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace tilepop
