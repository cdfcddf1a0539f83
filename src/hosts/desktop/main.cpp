/*
 * Reads the command line, builds the desktop host and the game on top of it, and runs until the
 * game ends. Options go into two structures, one for the host and one for the application, and the
 * second also receives pointers into the host. An exception from any of these steps ends the
 * program with a message and status 1.
 */
#include "app/app.hpp"
#include "hosts/common/deviceFacts.hpp"
#include "hosts/desktop/desktopHost.hpp"
#include "hosts/native/screenSize.hpp"
#include "hosts/standin/standIns.hpp"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) try {
    using namespace tilepop;
    DesktopOptions desktop;
    AppOptions game;

    CLI::App flags{"Tilepop, a tap-to-pop cube puzzle.", "tilepop"};
    flags.set_version_flag("--version", "Tilepop " + deviceSpeaking({}).appVersion);
    flags.add_option("--data", desktop.dataFolder, "The folder that progress is kept in");
    flags.add_option("--server", game.server, "The address of the game server");
    flags.add_option_function<std::string>(
        "--screen", [&](const std::string& size) { desktop.window.size = parseScreenSize(size); },
        "The size of the window, as WxH");
    flags.add_option("--lang", desktop.language, "The language, such as en or ru");
    flags.add_option("--platform", desktop.platform, "Play as on a phone, over stand-ins for its services")
        ->check(CLI::IsMember({"simulator", "android", "ios"}));
    flags.add_flag("--fullscreen", desktop.window.fullscreen, "Fill the display");
    // Returns from main here for --help, --version or a bad option, before a window opens.
    CLI11_PARSE(flags, argc, argv);

    DesktopHost host{desktop, App::engineOptions()};
    const StandIns standIns{host.engine()};
    game.saveLock = &host.saveLock();
    game.writes = &host.writes();
    App app{host.engine(), game};
    host.run();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "tilepop: " << error.what() << '\n';
    return 1;
}
