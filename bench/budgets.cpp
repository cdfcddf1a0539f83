/*
 * Holds a table of limits and sets measured figures against it. For each row, printing first asks
 * whether the row's benchmark was run, then looks its figure up, divides it by a second figure if
 * the row names one, and compares the result with the limit. Rows of benchmarks that were not run
 * are left out, so a run of a few benchmarks is judged by those alone.
 */
#include "budgets.hpp"

#include <fmt/core.h>

#include <optional>

namespace tilepop {
namespace {

// Both kinds include the bound itself, so a limit of at most 0 is met by exactly 0. A figure that
// is not a number meets neither kind.
struct Limit {
    double value;
    bool isUpper;

    bool allows(double figure) const { return isUpper ? figure <= value : figure >= value; }
};

constexpr Limit atMost(double value) {
    return {value, true};
}

constexpr Limit atLeast(double value) {
    return {value, false};
}

struct Budget {
    const char* title;
    // A key of the results' figures. The part before the first dot must be the benchmark's name as
    // the results have it, slash included, as in "hitches/opening1x.updateMs"; otherwise the row
    // silently drops out of the table.
    std::string figure;
    /// Without one, the figure is only there to be known.
    std::optional<Limit> limit;
    // Appended to the number as it stands, so a unit that needs a space brings its own: "0.1 ms",
    // but "1.05×".
    const char* unit = "";
    /// Another figure to divide it by.
    std::string yardstick;
};

// Rows are printed in this order.
const Budget budgets[] = {
    {"900 pictures: update and flatten", "updateAndFlatten.cpuMs", atMost(0.1), " ms"},
    {"900 pictures: draw commands", "updateAndFlatten.commands", atMost(1)},
    {"900 pictures: allocations", "updateAndFlatten.allocations", atMost(0)},
    {"900 pictures: whole frame, against bare OpenGL", "wholeFrame.timesBareGl", atMost(1.05), "×"},
    {"900 pictures: WebAssembly, against native", "webAssembly.ms", atMost(3), "×", "updateAndFlatten.cpuMs"},
    {"Board at rest: update and flatten", "boardAtRest.cpuMs", atMost(0.2), " ms"},
    {"Board at rest: draw commands", "boardAtRest.commands", atMost(30)},
    {"Board at rest: allocations", "boardAtRest.allocations", atMost(0)},
    {"Fan with fan: update and flatten, 99th percentile", "fanWithFan.p99ms", atMost(1), " ms"},
    {"Building a board", "buildLevel.cpuMs", atMost(30), " ms"},
    {"The bot, against real time", "botGames.timesRealTime", atLeast(300), "×"},
    {"First frame, middle of fifteen turns", "firstFrame.ms", {}, " ms"},
    {"Empty window, middle of fifteen turns", "firstFrame.emptyMs", {}, " ms"},
    {"First frame, against an empty window's middle turn", "firstFrame.timesEmpty", atMost(1.5), "×"},
    {"First frame, best turn", "firstFrame.bestMs", {}, " ms"},
    {"Empty window, best turn", "firstFrame.bestEmptyMs", {}, " ms"},
    {"Resident memory in a level, 1x", "levelMemory.MiB", atMost(200), " MiB"},
    {"Opening a window or page: slowest update, 1x", "hitches/opening1x.updateMs", atMost(16), " ms"},
    {"Opening a window or page: slowest update, 2x", "hitches/opening2x.updateMs", atMost(16), " ms"},
    {"Opening a window or page: with decoding, 1x", "hitches/opening1x.frameMs", {}, " ms"},
    {"Opening a window or page: with decoding, 2x", "hitches/opening2x.frameMs", {}, " ms"},
    {"Within a level: slowest update with decoding, 1x", "hitches/playing1x.frameMs", {}, " ms"},
    {"Within a level: slowest update with decoding, 2x", "hitches/playing2x.frameMs", {}, " ms"},
    // Not 0, because the allocator counts the small blocks that it keeps at hand as used.
    {"Growth over 200 levels: heap", "growth.KiB", atMost(16), " KiB"},
    {"Growth over 200 levels: display objects", "growth.objects", atMost(0)},
    {"Growth over 200 levels: timers", "growth.timers", atMost(0)},
    {"Growth over 200 levels: tweens", "growth.tweens"},
    {"Growth over 200 levels: listeners", "growth.listeners", atMost(0)},
    {"Assets, 1x", "weigh/assets.MB1x", atMost(8), " MB"},
    {"Assets, 2x", "weigh/assets.MB2x", atMost(16), " MB"},
    {"Web page, all it downloads, 1x", "weigh/site.MB1x", atMost(10), " MB"},
    {"Web page, all it downloads, 2x", "weigh/site.MB2x", atMost(18), " MB"},
    {"Server, 32 clients and 100,000 players: calls", "mixedServerCalls.calls", atLeast(1000), " a second"},
    {"Server: 99th percentile", "mixedServerCalls.p99_ms", atMost(50), " ms"},
};

// Nothing when the figure or its yardstick is missing. With webAssembly.ms at 0.2 and
// updateAndFlatten.cpuMs at 0.1 the value is 2, which is then held against the limit of 3.
std::optional<double> valueOf(const Budget& budget, const std::map<std::string, double>& figures) {
    if (!figures.contains(budget.figure)) return std::nullopt;
    if (budget.yardstick.empty()) return figures.at(budget.figure);
    if (!figures.contains(budget.yardstick)) return std::nullopt;
    return figures.at(budget.figure) / figures.at(budget.yardstick);
}

// Three significant digits below 100, whole numbers from there on: 0.12345 becomes 0.123 and
// 1234.6 becomes 1235. With the first format alone, 1000 would come out as 1e+03.
std::string written(double value, const char* unit) {
    return std::abs(value) < 100 ? fmt::format("{:.3g}{}", value, unit) : fmt::format("{:.0f}{}", value, unit);
}

}  // namespace

bool printBudgets(const Results& results) {
    bool allMet = true;
    fmt::print("| figure | budget | result |\n|---|---|---|\n");
    for (const Budget& budget : budgets) {
        // A benchmark that ran but failed is still in the set, so its rows stay and show up as not
        // measured.
        if (!results.benchmarks.contains(budget.figure.substr(0, budget.figure.find('.')))) continue;
        const auto& limit = budget.limit;
        const auto value = valueOf(budget, results.figures);
        // A missing value counts as missed even in a row without a limit; a row without a limit
        // that has a value is met.
        const bool met = value && (!limit || limit->allows(*value));
        // The loop goes on after a miss, so that the table is complete.
        allMet = allMet && met;
        fmt::print("| {} | {} | {}{} |\n", budget.title,
                   limit ? (limit->isUpper ? "≤ " : "≥ ") + written(limit->value, budget.unit) : "",
                   value ? written(*value, budget.unit) : "not measured", met ? "" : " **missed**");
    }
    return allMet;
}

}  // namespace tilepop
