/*
 * Runs the game as a filter: the flags fill the options, one game lives through the whole input,
 * and each line read is a command whose answer is written before the next is read. An exception
 * that gets out of this ends the program with a message on the error stream and exit code 1.
 */
#include "drive/commands.hpp"
#include "drive/game.hpp"
#include "hosts/native/screenSize.hpp"

#include <CLI/CLI.hpp>

#include <ctime>
#include <iostream>

namespace tilepop::drive {
namespace {

// The parser writes straight into `options`, which must outlive the parse; a flag that is not
// given leaves its default standing.
void describeFlags(CLI::App& flags, GameOptions& options) {
    const std::map<std::string, DeviceKind> platforms{
        {"simulator", DeviceKind::simulator}, {"android", DeviceKind::android}, {"ios", DeviceKind::ios}};

    flags.add_option("--data", options.dataFolder, "The documents folder; without one nothing is kept");
    flags.add_option("--seed", options.seed, "The seed of the random numbers");
    flags.add_option("--server", options.server, "The ping address; without one every request fails");
    flags.add_option("--platform", options.platform, "The kind of device")
        ->transform(CLI::CheckedTransformer{platforms})
        ->option_text("TEXT:{simulator,android,ios}");
    flags.add_option_function<std::string>(
        "--screen", [&options](const std::string& size) { options.screen = parseScreenSize(size); }, "Pixels, as WxH");
    flags.add_option("--lang", options.language, "The device's language");
    flags.add_option("--now", options.now, "The wall clock at the start, in seconds since 1970");
    flags.add_flag("--developer", options.developer, "Switch the developer's aids on");
}

void play(const GameOptions& options) {
    Game game{options};
    // `std::endl` flushes each answer, so a program that talks through a pipe and waits for it
    // before its next command does not hang.
    for (std::string line; std::getline(std::cin, line);) std::cout << runCommand(game, line) << std::endl;
    game.send(AppEvent::suspend);
}

}  // namespace
}  // namespace tilepop::drive

int main(int argc, char** argv) try {
    tilepop::drive::GameOptions options{.now = std::time(nullptr), .printsLog = true};
    CLI::App flags{"Plays Tilepop without a display: a command a line in, a line of JSON out.", "tilepop-drive"};
    tilepop::drive::describeFlags(flags, options);
    // The macro returns from `main` by itself on a bad flag or a call for help, so no game is
    // started then.
    CLI11_PARSE(flags, argc, argv);
    tilepop::drive::play(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "tilepop-drive: " << error.what() << '\n';
    return 1;
}
