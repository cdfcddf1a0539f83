#include "app/app.hpp"
#include "bot/randomBoards.hpp"
#include "bot/table.hpp"
#include "bot/trial.hpp"
#include "core/shell.hpp"
#include "drive/game.hpp"
#include "drive/level.hpp"

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <fstream>
#include <limits>
#include <sstream>

namespace tilepop::bot {
namespace {

/// With `--leave`, the latest frame at which a game is left: about the length of one.
constexpr int latestLeaving = 2400;

struct Options {
    std::string layoutsFile;
    int first = 1;
    int last = std::numeric_limits<int>::max();
    int games = 100;
    std::optional<int> moves;
    Style style;
    bool leave = false;
    bool wholeGame = false;
    bool randomBoards = false;
};

void declare(CLI::App& program, Options& options) {
    const auto onlyLevel = [&options](int level) { options.first = options.last = level; };
    program.add_option_function<int>("--level", onlyLevel, "Only this level");
    program.add_option("--from", options.first, "The first level");
    program.add_option("--to", options.last, "The last level");
    program.add_option("--games", options.games, "Games of each level")->check(CLI::PositiveNumber);
    program.add_option("--seed", options.style.seed, "Of the first game; the others count up from it");
    program.add_option("--careless", options.style.carelessness, "The share of moves made at random");
    program.add_option("--hurry", options.style.hurry, "The chance of a tap in each frame while the board is busy");
    program.add_flag("--leave", options.leave, "Leave each game at a random moment");
    program.add_flag("--random", options.randomBoards, "Play random boards of all kinds roughly, with boosters");
    CLI::Option* whole =
        program.add_flag("--whole-game", options.wholeGame, "Play inside the game, from its home page");
    program.add_option("--layouts", options.layoutsFile, "A layouts document in place of the packaged one")
        ->check(CLI::ExistingFile)
        ->excludes(whole);
    program.add_option("--moves", options.moves, "In place of each level's own")->excludes(whole);
}

/// All levels, in the order they are played.
std::vector<LevelLayout> readLevels(Table& table, const std::string& file) {
    JsonDocument document = table.device.packagedDocument("layouts");
    if (!file.empty()) {
        std::ostringstream text;
        text << std::ifstream{file}.rdbuf();
        document = JsonDocument::parse(text.str()).value_or(JsonDocument{});
    }

    std::vector<LevelLayout> levels;
    for (int episode = 1; document[std::to_string(episode)].exists(); ++episode) {
        for (const JsonView layout : document[std::to_string(episode)].items())
            levels.push_back(LevelLayout::read(layout));
    }
    return levels;
}

Trial playInWholeGame(int level, const Style& style) {
    drive::Game game{{.seed = style.seed}};
    Shell& shell = game.app().shell();
    shell.data.data().set(udata::level, level);
    if (!drive::enterLevel(game) || !drive::passIntro(game)) return {.fault = "the level cannot be reached"};

    Trial trial = playToResult(game, *drive::boardOf(game), style);
    shell.topUI.openPage("home");
    game.wait(2s);
    for (const std::string& missing : game.engine.diagnostics.missing()) trial.fault += "missing " + missing + "; ";
    return trial;
}

/// What the games of one level came to.
class Tally {
public:
    void add(const Trial& trial) {
        if (!trial.outcome) return;
        ++byStars_[trial.outcome->stars];
        if (trial.outcome->won) movesToWin_.push_back(trial.movesMade);
    }

    static void printHeading() {
        fmt::print("level  moves   won   1 star  2 stars  3 stars   moves to win: 10% 50% 90%\n");
    }

    void print(int level, int moves) {
        std::sort(movesToWin_.begin(), movesToWin_.end());
        const int wins = static_cast<int>(movesToWin_.size());
        const auto percent = [](int part, int whole) { return whole > 0 ? 100 * part / whole : 0; };
        const auto needed = [&](int share) { return wins > 0 ? movesToWin_[wins * share / 100] : 0; };
        fmt::print("{:5}  {:5}  {:3}%  {:6}%  {:6}%  {:6}%  {:18} {:3} {:3}\n", level, moves,
                   percent(wins, wins + byStars_[0]), percent(byStars_[1], wins), percent(byStars_[2], wins),
                   percent(byStars_[3], wins), needed(10), needed(50), needed(90));
    }

private:
    std::array<int, 4> byStars_{};
    std::vector<int> movesToWin_;
};

/// Returns the number of games that went wrong.
int playLevel(Table& table, int level, LevelLayout layout, const Options& options) {
    layout.mvs = options.moves.value_or(layout.mvs);
    Tally tally;
    int faults = 0;
    Style style = options.style;
    for (int game = 0; game < options.games; ++game, ++style.seed) {
        if (options.leave) style.leaveAfter = Random{style.seed}.range(1, latestLeaving);
        const Trial trial = options.wholeGame ? playInWholeGame(level, style) : playLayout(table, layout, style);
        tally.add(trial);
        if (trial.fault.empty()) continue;
        fmt::print(stderr, "level {}, seed {}, move {}: {}\n", level, style.seed, trial.movesMade, trial.fault);
        ++faults;
    }
    tally.print(level, layout.mvs);
    return faults;
}

/// Returns the exit code.
int playRandomBoards(Table& table, const Options& options) {
    int faults = 0;
    for (std::uint64_t seed = options.style.seed; seed < options.style.seed + options.games; ++seed) {
        const std::string fault = playRandomBoard(table, seed);
        if (fault.empty()) continue;
        fmt::print(stderr, "seed {}: {}\n", seed, fault);
        ++faults;
    }
    fmt::print("{} random boards, {:.0f} s of play, {} went wrong\n", options.games,
               Seconds{table.engine.time()}.count(), faults);
    return faults == 0 && table.engine.diagnostics.missing().empty() ? 0 : 1;
}

int run(const Options& options) {
    Table table;
    table.system.printsLog = true;
    if (options.randomBoards) return playRandomBoards(table, options);

    const std::vector<LevelLayout> levels = readLevels(table, options.layoutsFile);
    const int first = std::max(options.first, 1);
    const int last = std::min(options.last, static_cast<int>(levels.size()));
    if (first > last) {
        fmt::print(stderr, "there is no such level\n");
        return 2;
    }

    Tally::printHeading();
    int faults = 0;
    for (int level = first; level <= last; ++level) faults += playLevel(table, level, levels[level - 1], options);
    return faults == 0 && table.engine.diagnostics.missing().empty() ? 0 : 1;
}

}  // namespace
}  // namespace tilepop::bot

int main(int argc, char** argv) {
    CLI::App program{"Plays levels by real touches, checks the board around every move, and tells how hard they are."};
    tilepop::bot::Options options;
    tilepop::bot::declare(program, options);
    CLI11_PARSE(program, argc, argv);
    return tilepop::bot::run(options);
}
