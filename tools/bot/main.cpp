/*
 * Reads the command line and runs the bot in one of three ways: over chosen levels, through a
 * whole campaign, or on random boards. For chosen levels, worker threads share out the list, play
 * each level many times with seeds that count up, and gather the results in its tally, from which
 * the table and chart are made. Faults go to the error stream with their seed, and the exit code
 * tells whether there were any.
 */
#include "app/app.hpp"
#include "bot/campaign.hpp"
#include "bot/chart.hpp"
#include "bot/randomBoards.hpp"
#include "bot/table.hpp"
#include "bot/trial.hpp"
#include "core/shell.hpp"
#include "drive/game.hpp"
#include "drive/level.hpp"

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <atomic>
#include <fstream>
#include <limits>
#include <sstream>
#include <thread>

namespace tilepop::bot {
namespace {

/// With `--leave`, the latest frame at which a game is left: about the length of one.
constexpr int latestLeaving = 2400;

struct Options {
    std::string layoutsFile;
    std::string chartFile;
    std::string shotsFolder;
    int first = 1;
    int last = std::numeric_limits<int>::max();
    int games = 100;
    int threads = 1;
    std::optional<int> moves;
    Style style;
    bool leave = false;
    bool wholeGame = false;
    bool randomBoards = false;
    bool campaign = false;
    std::string language = "en";
};

// The options are bound by reference and filled only when the program parses, so `options` must
// live until then.
void declare(CLI::App& program, Options& options) {
    const auto onlyLevel = [&options](int level) { options.first = options.last = level; };
    program.add_option_function<int>("--level", onlyLevel, "Only this level");
    program.add_option("--from", options.first, "The first level");
    program.add_option("--to", options.last, "The last level");
    program.add_option("--games", options.games, "Games of each level")->check(CLI::PositiveNumber);
    program.add_option("-j,--threads", options.threads, "Levels played side by side")->check(CLI::PositiveNumber);
    program.add_option("--chart", options.chartFile, "Also draw the table, as an SVG file");
    program.add_option("--seed", options.style.seed, "Of the first game; the others count up from it");
    program.add_option("--careless", options.style.carelessness, "The share of moves made at random");
    program.add_option("--hurry", options.style.hurry, "The chance of a tap in each frame while the board is busy");
    program.add_flag("--leave", options.leave, "Leave each game at a random moment");
    program.add_flag("--random", options.randomBoards, "Play random boards of all kinds roughly, with boosters");
    CLI::Option* whole =
        program.add_flag("--whole-game", options.wholeGame, "Play inside the game, from its home page");
    // Excludes the whole game because `playInWholeGame` gets only a level's number, so a layout or
    // a count of moves from here would not reach it.
    program.add_option("--layouts", options.layoutsFile, "A layouts document in place of the packaged one")
        ->check(CLI::ExistingFile)
        ->excludes(whole);
    program.add_option("--moves", options.moves, "In place of each level's own")->excludes(whole);

    CLI::Option* campaign =
        program.add_flag("--campaign", options.campaign, "Play from a new save to the last level, through the menus");
    // Needs the campaign, as only `playThrough` reads the language and the folder for pictures.
    program.add_option("--lang", options.language, "Of the game")->needs(campaign);
    program.add_option("--shots", options.shotsFolder, "A folder for a picture of each level as it opens")
        ->check(CLI::ExistingDirectory)
        ->needs(campaign);
}

JsonDocument readLayouts(const std::string& file) {
    if (file.empty()) return Table{}.device.packagedDocument("layouts");
    std::ostringstream text;
    text << std::ifstream{file}.rdbuf();
    // Text that does not parse gives a default document here, not an error.
    return JsonDocument::parse(text.str()).value_or(JsonDocument{});
}

std::vector<Measured> chosenLevels(const Options& options) {
    const JsonDocument layouts = readLayouts(options.layoutsFile);
    std::vector<Measured> chosen;
    // Levels are numbered before they are filtered, so `--from` and `--to` count over the whole
    // document. If `--from` is above `--to`, nothing is chosen.
    for (ListedLevel& level : listLevels(layouts)) {
        level.layout.mvs = options.moves.value_or(level.layout.mvs);
        if (level.number >= options.first && level.number <= options.last) chosen.push_back({std::move(level)});
    }
    return chosen;
}

// Builds a new game for each trial, so nothing in the save carries over from one to the next. The
// same seed serves the game and the bot.
Trial playInWholeGame(int level, const Style& style) {
    drive::Game game{{.seed = style.seed}};
    Shell& shell = game.app().shell();
    // Must be set before `enterLevel`, which is not told the level.
    shell.data.data().set(udata::level, level);
    if (!drive::enterLevel(game) || !drive::passIntro(game)) return {.fault = "the level cannot be reached"};

    Trial trial = playToResult(game, *drive::boardOf(game), style);
    shell.topUI.openPage("home");
    game.wait(2s);
    // Read only after the way home and two more seconds, so that whatever is found missing while
    // the level closes also counts as a fault of this trial.
    for (const std::string& missing : game.engine.diagnostics.missing()) trial.fault += "missing " + missing + "; ";
    return trial;
}

/// Returns the number of games that went wrong.
int measure(Table& table, Measured& measured, const Options& options) {
    const ListedLevel& level = measured.level;
    int faults = 0;
    // A copy, so every level starts from the same seed. With seed 5 and 3 games, each level is
    // played with 5, 6 and 7.
    Style style = options.style;
    for (int game = 0; game < options.games; ++game, ++style.seed) {
        // Drawn from the game's own seed, so a reported game is left at the same frame when it is
        // played again with `--leave`.
        if (options.leave) style.leaveAfter = Random{style.seed}.range(1, latestLeaving);
        const Trial trial =
            options.wholeGame ? playInWholeGame(level.number, style) : playLayout(table, level.layout, style);
        // Games that went wrong are added too; the tally gets the whole trial, fault included.
        measured.tally.add(trial);
        if (trial.fault.empty()) continue;
        fmt::print(stderr, "level {}, seed {}, move {}: {}\n", level.number, style.seed, trial.movesMade, trial.fault);
        ++faults;
    }
    return faults;
}

/// Returns the number of things that went wrong or were missing.
int measureAll(std::vector<Measured>& levels, const Options& options) {
    // Shared by all workers. Each `next++` hands an index to one worker alone, so no two touch the
    // same `Measured` and the tallies need no lock.
    std::atomic<std::size_t> next = 0;
    std::atomic<int> faults = 0;
    const auto work = [&] {
        // One table for each thread, used for all the levels that the thread takes. With 4 threads
        // and 3 levels, at least one table is never played on.
        Table table;
        table.system.printsLog = true;
        for (std::size_t i = next++; i < levels.size(); i = next++) faults += measure(table, levels[i], options);
        // Counted once for each table at the end, not for each game.
        faults += static_cast<int>(table.engine.diagnostics.missing().size());
    };
    std::vector<std::thread> workers;
    workers.reserve(options.threads);
    for (int i = 0; i < options.threads; ++i) workers.emplace_back(work);
    // The workers use `next`, `faults` and `levels` by reference, so they must all have ended
    // before this returns.
    for (std::thread& worker : workers) worker.join();
    return faults;
}

// The three ways to run; each returns the exit code.

int playLevels(const Options& options) {
    std::vector<Measured> levels = chosenLevels(options);
    if (levels.empty()) {
        fmt::print(stderr, "there is no such level\n");
        return 2;
    }

    const int faults = measureAll(levels, options);
    fmt::print("{}", tableOf(levels));
    // The flush comes before the stream is tested, so that a failed write is noticed and not only
    // a failed opening.
    if (!options.chartFile.empty() && !(std::ofstream{options.chartFile} << chartOf(levels) << std::flush)) {
        fmt::print(stderr, "cannot write {}\n", options.chartFile);
        return 2;
    }
    // 0 means no faults and 1 some; 2 is kept for a wrong choice of levels or a chart that cannot
    // be written.
    return faults == 0 ? 0 : 1;
}

int playThrough(const Options& options) {
    drive::Game game{{.seed = options.style.seed, .language = options.language}};
    // Without a folder it returns before the wait, so a campaign without pictures does not spend
    // those three seconds of play. A picture that cannot be written is reported but does not end
    // the campaign.
    const auto takeShot = [&](int level) {
        if (options.shotsFolder.empty()) return;
        game.wait(3s);  // The start bonuses are still appearing.
        const std::string file = fmt::format("{}/{:03}.png", options.shotsFolder, level);
        if (!game.saveScreenshot(file)) fmt::print(stderr, "cannot write {}\n", file);
    };
    // Holds a reference to the save, so gold and boosters are those at the time the line is
    // printed.
    const auto printLine = [&data = game.app().shell().data](const CampaignReport& report) {
        int boosters = 0;
        for (const auto& [id, count] : data.powerups.values()) boosters += count;
        fmt::print("{:5}  {:5}  {:5}  {:5}  {:5}  {:8}\n", report.levelsWon, report.games, report.waits, report.stars,
                   data.get(udata::gold), boosters);
    };

    fmt::print("level  games  waits  stars   gold  boosters\n");
    const CampaignReport report = playCampaign(game, {options.style, takeShot, printLine});
    fmt::print(stderr, "{}", report.fault);
    return report.fault.empty() ? 0 : 1;
}

int playRandomBoards(const Options& options) {
    Table table;
    table.system.printsLog = true;
    int faults = 0;
    // The end is not included: seed 1 with 100 games plays 1 to 100. All of them use the same
    // table, whose clock then gives the total play time.
    for (std::uint64_t seed = options.style.seed; seed < options.style.seed + options.games; ++seed) {
        const std::string fault = playRandomBoard(table, seed);
        if (fault.empty()) continue;
        fmt::print(stderr, "seed {}: {}\n", seed, fault);
        ++faults;
    }
    fmt::print("{} random boards, {:.0f} s of play, {} went wrong\n", options.games,
               Seconds{table.engine.time()}.count(), faults);
    // Something missing makes the exit code 1 even when the printed count of boards that went
    // wrong is 0.
    return faults == 0 && table.engine.diagnostics.missing().empty() ? 0 : 1;
}

// The campaign wins over random boards if both are asked for, and neither looks at `--whole-game`.
int run(const Options& options) {
    if (options.campaign) return playThrough(options);
    return options.randomBoards ? playRandomBoards(options) : playLevels(options);
}

}  // namespace
}  // namespace tilepop::bot

int main(int argc, char** argv) try {
    CLI::App program{"Plays levels by real touches, checks the board around every move, and tells how hard they are.",
                     "tilepop-bot"};
    tilepop::bot::Options options;
    tilepop::bot::declare(program, options);
    // Returns from `main` by itself after `--help` or a wrong option, with the exit code that
    // CLI11 chooses.
    CLI11_PARSE(program, argc, argv);
    return tilepop::bot::run(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "tilepop-bot: {}\n", error.what());
    return 1;
}
