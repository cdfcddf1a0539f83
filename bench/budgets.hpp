#pragma once

#include <map>
#include <set>
#include <string>

namespace tilepop {

struct Results {
    /// By "benchmark.counter". Every benchmark has the counter "cpuMs", the processor time of one iteration.
    std::map<std::string, double> figures;
    /// The benchmarks that were run, also those that failed.
    std::set<std::string> benchmarks;
};

/// Prints the figures beside their budgets as a Markdown table; false when one is over, or could not be measured.
bool printBudgets(const Results& results);

}  // namespace tilepop
