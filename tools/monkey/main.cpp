#include "monkey/monkey.hpp"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <cstring>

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

/// Returns the exit code.
int runAndTell(const Options& options, Figures& figures) {
    const Report report = run(options);
    figures = report.figures;
    fmt::print(
        "seed {}: {:.0f} s, {} steps, {} levels won, {} restarts ({} kills, {} checked), {} requests, "
        "fingerprint {:016x}\n",
        options.seed, Seconds{figures.played}.count(), figures.steps, figures.levelsWon, figures.restarts,
        figures.kills, figures.ledgerChecks, figures.requests, figures.fingerprint);
    if (!report.fault.empty()) fmt::print("seed {}: {}\n", options.seed, report.fault);
    return report.fault.empty() ? 0 : 1;
}

/// In a process of its own, so that a crash too is told with its seed. `shared` is seen by both processes.
bool survives(const Options& options, Figures& shared) {
    shared = {};
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        limitResources(options.time);
        std::exit(runAndTell(options, shared));
    }
    int status = -1;
    waitpid(child, &status, 0);
    if (status == 0) return true;

    if (WIFSIGNALED(status)) fmt::print("seed {}: {}\n", options.seed, strsignal(WTERMSIG(status)));
    fmt::print("FAILED; to repeat: tilepop-monkey --seed {} --minutes {:g} --trace\n", options.seed,
               Seconds{options.time}.count() / 60);
    return false;
}

int runSeeds(Options options, int count) {
    void* memory = mmap(nullptr, sizeof(Figures), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Figures& shared = *new (memory) Figures;
    Hours played{};
    Figures total;
    int failures = 0;
    for (int done = 0; done < count; ++done, ++options.seed) {
        if (!survives(options, shared)) ++failures;
        played += shared.played;
        total.restarts += shared.restarts;
        total.kills += shared.kills;
        total.ledgerChecks += shared.ledgerChecks;
    }
    fmt::print("{} seeds, {:.1f} hours of game time, {} restarts ({} kills, {} checked), {} failed\n", count,
               played.count(), total.restarts, total.kills, total.ledgerChecks, failures);
    return failures == 0 ? 0 : 1;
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

    monkey::Figures figures;
    return options.traces ? monkey::runAndTell(options, figures) : monkey::runSeeds(options, count);
} catch (const std::exception& error) {
    fmt::print(stderr, "tilepop-monkey: {}\n", error.what());
    return 1;
}
