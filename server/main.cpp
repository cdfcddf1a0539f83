/*
 * Turns the command line into `Options`, runs one server until SIGINT or SIGTERM arrives, and
 * prints its address to standard output. An exception on the way goes to standard error and gives
 * the exit status 1.
 */
#include "server/server.hpp"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

namespace {

void describe(CLI::App& program, tilepop::server::Options& options) {
    program.add_option("--data", options.data, "The folder of the database")->required();
    // Without `--port` the server gets 8080, not the 0 that `Options` starts with.
    program.add_option("--port", options.port, "0 takes a free one")->check(CLI::Range(0, 65535))->default_val(8080);
    program.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    program.add_option("--documents", options.documents, "The folder of config.json and the other documents")
        ->check(CLI::ExistingDirectory);
    program.add_option("--web", options.web, "A folder of static files to serve")->check(CLI::ExistingDirectory);
    program.add_flag("--test-purchases", options.testPurchases, "Honour orders without verifying them");
    program.add_flag("--developer", options.developer, "Let players reset their progress");
    auto* social = program.add_flag("--social", options.social, "Play the social network as well");
    // Giving both this and `--social` is a parse error, since the server either plays the network
    // itself or relies on another.
    program.add_option("--graph", options.graph, "The Graph base address of a social network")->excludes(social);
}

/// Threads started afterwards inherit the mask, which leaves these signals to `sigwait`.
sigset_t holdEndingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App program{"The game server of Tilepop.", "tilepop-server"};
    tilepop::server::Options options;
    describe(program, options);
    // On a parse error, and for `--help`, the macro prints its text and returns from `main`, so no
    // server is started.
    CLI11_PARSE(program, argc, argv);

    // Must stay ahead of the server's construction: a thread started with these signals unblocked
    // could receive one, and its default action would end the process without running destructors.
    const sigset_t signals = holdEndingSignals();
    const tilepop::server::Server server{options};
    // The flush of `std::endl` lets a program that reads this through a pipe have the address at
    // once, which matters when port 0 left the choice open.
    std::cout << server.address() << std::endl;
    int received = 0;
    // Blocks until one of the two signals is pending; `main` then returns normally, which destroys
    // `server`.
    sigwait(&signals, &received);
    return 0;
} catch (const std::exception& problem) {
    std::cerr << "tilepop-server: " << problem.what() << '\n';
    return 1;
}
