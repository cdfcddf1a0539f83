/*
 * Runs the benchmarks that the command line selects and prints them to standard error, while the
 * collector keeps their figures by name. printBudgets then turns the figures into the exit status,
 * 0 or 1; an unrecognised argument gives 2 before anything has run.
 */
#include "budgets.hpp"

#include <benchmark/benchmark.h>

#include <iostream>

namespace {

/// Shows the runs on standard error as they end, and keeps their figures.
class Collector final : public benchmark::ConsoleReporter {
public:
    tilepop::Results results;

    Collector() : ConsoleReporter{OO_None} { SetOutputStream(&std::cerr); }

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            // The name is kept before the check for errors, so a failed benchmark is still known
            // here, though without figures.
            results.benchmarks.insert(name);
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            const std::string prefix = name + ".";
            // The accumulated time is in seconds over all iterations: 0.5 s in 200 iterations
            // gives 2.5 ms.
            results.figures[prefix + "cpuMs"] = run.cpu_accumulated_time * 1000 / static_cast<double>(run.iterations);
            for (const auto& [counter, value] : run.counters) results.figures[prefix + counter] = value;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    return tilepop::printBudgets(collector.results) ? 0 : 1;
}
