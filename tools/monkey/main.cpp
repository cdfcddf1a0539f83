#include "monkey/monkey.hpp"

#include <fmt/ranges.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <array>
#include <csignal>
#include <cstring>
#include <map>

namespace tilepop::monkey {
namespace {

using Hours = std::chrono::duration<double, std::ratio<3600>>;

/// A run that keeps the processor busy for half of the game time it covers is taken to hang, and one that grows to
/// gigabytes to run away: either ends as a failure with its seed, before it starves the machine.
void limitResources(Millis time) {
    const auto seconds = static_cast<rlim_t>(Seconds{time}.count()) / 2 + 60;
    const rlimit processor{seconds, seconds + 1};
    setrlimit(RLIMIT_CPU, &processor);
#ifndef __SANITIZE_ADDRESS__
    // The address sanitizer reserves far more address space than it uses.
    constexpr rlim_t bytes = rlim_t{4} << 30;
    const rlimit memory{bytes, bytes};
    setrlimit(RLIMIT_AS, &memory);
#endif
}

/// What a run in a process of its own leaves for the summary, in memory that both processes see.
struct Outcome {
    Figures figures;
    std::array<char, 240> cause{};

    void tell(const std::string& why) { why.copy(cause.data(), cause.size() - 1); }
};

/// Returns the exit code.
int runAndTell(const Options& options, Outcome& outcome) {
    const Report report = run(options);
    const Figures& figures = outcome.figures = report.figures;
    fmt::print(
        "seed {}: {:.0f} s, {} steps, {} levels won, {} restarts ({} kills, {} checked), {} requests, "
        "fingerprint {:016x}\n",
        options.seed, Seconds{figures.played}.count(), figures.steps, figures.levelsWon, figures.restarts,
        figures.kills, figures.ledgerChecks, figures.requests, figures.fingerprint);
    if (report.fault.empty()) return 0;
    fmt::print("seed {}: {}\n", options.seed, report.fault);
    outcome.tell(causeOf(report.fault));
    return 1;
}

/// In a process of its own, so that a crash too is told with its seed.
bool survives(const Options& options, Outcome& shared) {
    shared = {};
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        limitResources(options.time);
        try {
            std::exit(runAndTell(options, shared));
        } catch (const std::exception& error) {
            // As a run that grows past the limit on its address space does.
            shared.tell(fmt::format("throws {}", error.what()));
            throw;
        }
    }
    int status = -1;
    waitpid(child, &status, 0);
    if (status == 0) return true;

    if (WIFSIGNALED(status)) {
        // The limit on the processor's time ends a run that hangs.
        const int signal = WTERMSIG(status);
        fmt::print("seed {}: {}\n", options.seed, strsignal(signal));
        shared.tell(signal == SIGXCPU ? "hangs" : fmt::format("crashes: {}", strsignal(signal)));
    }
    fmt::print("FAILED; to repeat: tilepop-monkey --seed {} --minutes {:g} --trace\n", options.seed,
               Seconds{options.time}.count() / 60);
    return false;
}

int runSeeds(Options options, int count) {
    void* memory = mmap(nullptr, sizeof(Outcome), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Outcome& shared = *new (memory) Outcome;
    Hours played{};
    Figures total;
    std::map<std::string, std::vector<std::uint64_t>> failures;
    for (int done = 0; done < count; ++done, ++options.seed) {
        if (!survives(options, shared)) {
            const std::string cause{shared.cause.data()};
            failures[cause.empty() ? "exits without a word" : cause].push_back(options.seed);
        }
        played += shared.figures.played;
        total.restarts += shared.figures.restarts;
        total.kills += shared.figures.kills;
        total.ledgerChecks += shared.figures.ledgerChecks;
    }
    int failed = 0;
    for (const auto& [cause, seeds] : failures) failed += static_cast<int>(seeds.size());
    fmt::print("{} seeds, {:.1f} hours of game time, {} restarts ({} kills, {} checked), {} failed\n", count,
               played.count(), total.restarts, total.kills, total.ledgerChecks, failed);
    for (const auto& [cause, seeds] : failures) {
        fmt::print("{:5} {}: seeds {}\n", seeds.size(), cause, fmt::join(seeds, " "));
    }
    return failed == 0 ? 0 : 1;
}

}  // namespace
}  // namespace tilepop::monkey

int main(int argc, char** argv) try {
    using namespace tilepop;
    monkey::Options options;
    int count = 1;
    const auto setMinutes = [&options](double minutes) { options.time = Seconds{minutes * 60}; };

    CLI::App program{"Plays the whole game at random, under every kind of fault, and checks that it comes right.",
                     "tilepop-monkey"};
    program.add_option("--seed", options.seed, "Of the first run; the others count up from it");
    program.add_option("--runs", count, "How many seeds")->check(CLI::PositiveNumber);
    program.add_option_function<double>("--minutes", setMinutes, "Game time of each run; 20 by default");
    program.add_flag("--trace", options.traces,
                     "Tell each step and the game's log; stay in one process, for a debugger");
    program.add_option("--shot", options.screenshot, "Write the screen to this PNG file when a check fails");
    CLI11_PARSE(program, argc, argv);

    monkey::Outcome outcome;
    return options.traces ? monkey::runAndTell(options, outcome) : monkey::runSeeds(options, count);
} catch (const std::exception& error) {
    fmt::print(stderr, "tilepop-monkey: {}\n", error.what());
    return 1;
}
