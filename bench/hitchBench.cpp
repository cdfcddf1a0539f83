// The slowest frames of the whole game. Everything is opened in a game that has just started, with nothing cached.

#include "app/app.hpp"
#include "core/gameplay/board.hpp"
#include "core/shell.hpp"
#include "core/windows/alert.hpp"
#include "core/windows/chestWnd.hpp"
#include "core/windows/galleryWnd.hpp"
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
#include "scenes/team/base.hpp"
#include "scenes/tour/windows.hpp"
#include "server/server.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace tilepop {
namespace {

// The filled database, the server and each game get this same moment, so that they agree on the
// time and every run sees the same one.
constexpr EpochSeconds now = 1'700'000'000;
constexpr Vec2 plainScreen{750, 1334};
// Twice the plain screen each way, for the figures marked 2x.
constexpr Vec2 denseScreen{1500, 2668};

/// A server on which the teams, their chats and the tournament boards are full.
struct BusyServer {
    // Declared before the server and so destroyed after it: the files outlive the server that uses
    // them.
    TemporaryFolder folder;
    // Optional because the server may start only once the folder has been filled, which happens in
    // the constructor's body.
    std::optional<server::Server> running;

    BusyServer() {
        server::populate(folder.path(), {.players = 3000, .teams = 100, .now = now, .talking = true});
        running.emplace(server::Options{.data = folder.path(), .now = now});
    }
};

/// The owner of a team, on the home page, with every frame measured from there on.
class Visitor {
public:
    // The order of these members matters: the shell is a reference into the game and the meter
    // holds one to it, so the game must be built first and destroyed last.
    drive::Game game;
    Shell& shell = game.app().shell();
    FrameMeter meter{game};
    /// What it looked for in vain.
    std::string lost;

    // Starts the game, sets the level and gives the page time to settle. The last line throws away
    // the slowest frames so far, so the start itself is never part of a trip's figures.
    Visitor(const std::string& server, int player, Vec2 screen, int level, bool developer)
        : game{{.server = server,
                .platform = DeviceKind::android,
                .deviceId = std::to_string(player),
                .screen = screen,
                .now = now,
                .developer = developer}} {
        meter.run(1s);
        shell.data.set(udata::level, level);
        shell.data.misc().set(ulocal::team_alert, true);
        meter.run(2s);
        meter.take();
    }

    void open(const Callback& action) { meter.run(1500ms, action); }

    // Finds something on the screen by its name and taps its middle. When it is not there, only
    // the name is noted and the route carries on; the caller looks at the note after the whole
    // route, and a later failure overwrites an earlier one.
    void click(const std::string& name) {
        const auto seen = game.find(name);
        if (seen) return tap(seen->shown.centre(), 1500ms);
        lost = name;
    }

    void choose(std::string_view key) { click(shell.ui.LOC(key)); }
    void openStartWindow() { click(shell.ui.LOC("menu.playlevel", {{"n", shell.getCurrentLevel()}})); }

    // Goes the way a player would, through the start window. Without a board at the end the visit
    // counts as lost.
    void enterLevel() {
        openStartWindow();
        choose("menu.play");
        meter.run(1s);
        if (!drive::boardOf(game)) lost = "board";
    }

    /// The chest in the top bar, which explains the box while it is not full.
    void tapStarBox() {
        const Group& box = shell.topUI.starChest;
        tap(box.localToContent({shell.ui.centerX, shell.topUI.bars.base + 80}), 1500ms);
    }

    /// Fills the box first, which is not measured.
    void claimStarBox() {
        shell.data.starBox.inc(shell.topUI.starChest.chest_stars_max());
        meter.run(1s);
        // Drops the frames that filled the box, so that only the claim is measured.
        meter.take();
        choose("menu.CLAIM");
    }

    /// At random, which also sends the goals and the hints away.
    void tapCells(int count) {
        // Asks for the board before each tap, because a tap may have ended the level, and stops
        // early when it is gone.
        for (int i = 0; i < count && drive::boardOf(game); ++i) {
            tap(game.engine.decor.pick(drive::boardOf(game)->grid.cells())->bgGroup.localToContent(), 500ms);
        }
    }

private:
    void tap(Vec2 point, Millis wait) {
        // Press and release fall into separate runs, so at least one frame sees the finger down.
        // Each is the action of its run's first frame, so whatever the touch sets off at once is
        // measured too.
        meter.run(50ms, [&] { game.press(point); });
        meter.run(wait, [&] { game.release(point); });
    }
};

using Route = std::function<void(Visitor&)>;

// One visit to measure. The name serves as the label of the slowest trip and in the error when
// something is not found; the level is set before the route begins.
struct Trip {
    std::string name;
    Route route;
    int level = 90;
    bool developer = false;
};

/// Each step is a picture, the key of a text, or a text that is not translated (which has no dot).
Route clicks(std::vector<std::string> steps) {
    // The route owns its steps, since it is stored in a trip and runs long after this function has
    // returned.
    return [steps = std::move(steps)](Visitor& visitor) {
        for (const std::string& step : steps) {
            // "icon-team.png" is looked for as a picture, "team.top" is translated first, and
            // "Edit" is looked for as it stands. A plain text with a dot in it would be taken for
            // a key.
            const bool key = !step.ends_with(".png") && step.find('.') != std::string::npos;
            key ? visitor.choose(step) : visitor.click(step);
        }
    };
}

/// One after the other.
Route then(Route first, Route second) {
    return [first = std::move(first), second = std::move(second)](Visitor& visitor) {
        first(visitor);
        second(visitor);
    };
}

// Opens something by calling the code directly, without a tap. The opener runs inside the first
// measured frame, so the cost of creating the window counts, and 1.5 seconds of frames follow.
Route calls(std::function<void(Shell&)> opener) {
    return [opener = std::move(opener)](Visitor& visitor) { visitor.open([&] { opener(visitor.shell); }); };
}

Route offer(Offer type) {
    return calls([type](Shell& shell) { createSmallWnd(shell, shell.topUI, {.type = type, .b = "b1"}); });
}

// No stars give the window of a lost level, and three that of a full win.
Route result(int stars) {
    return calls([stars](Shell& shell) {
        create123StarsWnd(shell, shell.topUI, {.stars = stars, .score = 9000, .plevel = shell.data.level()});
    });
}

// Takes keys and not finished texts: the translations belong to a visitor's shell, which does not
// exist yet when the list of trips is made. They are looked up when the route runs.
Route alert(std::string title, std::string text, std::vector<std::string> buttons) {
    return calls([title = std::move(title), text = std::move(text), buttons = std::move(buttons)](Shell& shell) {
        const Locales& LOC = shell.ui.LOC;
        std::vector<std::string> captions;
        captions.reserve(buttons.size());
        for (const std::string& button : buttons) captions.push_back(LOC(button));
        showAlert(shell, {.title = LOC(title), .text = LOC(text), .buttons = captions});
    });
}

/// The owner's team, once the team page has been seen.
team::Id ownTeam(Shell& shell) {
    return shell.data.misc().get(ulocal::team);
}

// Every trip starts on the home page of its own new game, so the trips do not build on each other,
// and a route must hold all the steps to its goal.
std::vector<Trip> windowsAndPages() {
    const Route teamPage = clicks({"icon-team.png"});
    const Route ownCard = clicks({"icon-team.png", "team.btn.manage"});
    // One tap sends the goals away.
    const Route inLevel = [](Visitor& visitor) {
        visitor.enterLevel();
        visitor.tapCells(1);
    };
    // A pointer to a method of Visitor serves as a route as well, because std::function calls it
    // on the visitor that it is given.
    return {
        {"shop page", clicks({"icon-shop.png"})},
        {"achievements", clicks({"icon-achieves.png"})},
        {"options and name", clicks({"icon-options.png", "options.changename"})},
        {"team", clicks({"icon-team.png", "team.btn.manage"})},
        {"team lists", clicks({"icon-team.png", "team.top", "tab-search.png"})},
        {"tournament", clicks({"events/star.png"})},
        {"gallery", clicks({"events/gallery.png"})},
        {"gallery unlocking an episode", calls([](Shell& shell) { createGallery(shell, true, {}); })},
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
        {"win streak unlocked", offer(Offer::unlockpowerbar)},
        {"tournament offer", offer(Offer::challenge)},
        {"team card", clicks({"icon-team.png", "team.top", "Info"})},
        {"team form", then(ownCard, clicks({"Edit"}))},
        {"team requests", then(ownCard, clicks({"Review"}))},
        {"member removal", then(ownCard, clicks({"info-clear.png"}))},
        {"team members", then(teamPage, calls([](Shell& shell) { VTeam{shell}.manage(ownTeam(shell)); }))},
        {"team chat", clicks({"icon-team.png", "btn-chat.png"})},
        {"team error", then(teamPage, calls([](Shell& shell) { VTeam{shell}.status("failed"); }))},
        {"teams unlocked", alert("team.unlocked.c", "team.unlocked.d", {"menu.gotit", "team.my"})},
        {"collision", alert("resolve.cap", "resolve.text.switch", {"resolve.yes", "resolve.no"})},
        {"blocked", calls([](Shell& shell) { showBlocked(shell, "blocked", "mailto:support"); })},
        {"star box info", &Visitor::tapStarBox},
        {"full star box", &Visitor::claimStarBox},
        {"finished tournament",
         calls([](Shell& shell) { tour::openFinished(shell, {.type = "star", .event = shell.ui.CC}); })},
        {"level menu", then(inLevel, clicks({"pause.png"}))},
        {"quitting a level", then(inLevel, clicks({"pause.png", "power.png"}))},
        {"developer page", clicks({"currency/heart.png"}), 90, true},
        {"level picker", clicks({"currency/heart.png", "PLAY EPISODE/LEVEL", "2"}), 90, true},  // Episode 2's levels.
    };
}

// Twelve trips, to levels 10, 20 and so on up to 120.
std::vector<Trip> levels() {
    const Route play = [](Visitor& visitor) {
        visitor.enterLevel();
        // Leaves out the frames of entering the level, which have a trip of their own among the
        // windows and pages. What remains are the taps, each followed by half a second of frames.
        visitor.meter.take();
        visitor.tapCells(30);
    };
    std::vector<Trip> trips;
    for (int level = 10; level <= 120; level += 10) trips.push_back({fmt::format("level {}", level), play, level});
    return trips;
}

/// The label says where the slowest frame was.
void hitches(benchmark::State& state, const std::vector<Trip>& trips, Vec2 screen) {
    // One server serves all the trips, and is filled before the timed loop begins.
    const BusyServer server;
    FrameMeter::Slowest slowest;
    int player = 0;
    for ([[maybe_unused]] auto once : state) {
        for (const Trip& trip : trips) {
            // The number goes up before its use, so the trips sign in as devices 1, 2, 3 and so
            // on, each a different player.
            Visitor visitor{server.running->address(), ++player, screen, trip.level, trip.developer};
            trip.route(visitor);
            // The first trip that loses its way ends the benchmark before any counter is set, so
            // its rows in the budget table read as not measured.
            if (!visitor.lost.empty()) return state.SkipWithError((trip.name + ": no " + visitor.lost).c_str());
            const auto [update, frame] = visitor.meter.take();
            // Must come before the next line, which raises the maximum that it compares with. The
            // label follows the whole frame with decoding, so the slowest update may belong to
            // another trip.
            if (frame > slowest.frame) state.SetLabel(trip.name);
            // Each maximum stands for itself: a trip with 5 and 20 ms followed by one with 8 and
            // 12 ms gives 8 and 20, and the label stays with the first.
            slowest = {std::max(slowest.update, update), std::max(slowest.frame, frame)};
        }
    }
    state.counters["updateMs"] = slowest.update.count();
    state.counters["frameMs"] = slowest.frame.count();
}
// The function and the case name together make "hitches/opening1x", with which the figures in the
// budget table begin. One iteration is enough, as it already makes every trip; a second would meet
// players who have been there before only under new numbers.
BENCHMARK_CAPTURE(hitches, opening1x, windowsAndPages(), plainScreen)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(hitches, opening2x, windowsAndPages(), denseScreen)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(hitches, playing1x, levels(), plainScreen)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(hitches, playing2x, levels(), denseScreen)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace tilepop
