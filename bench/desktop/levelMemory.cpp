// Plays the game in a real window, from its start into a level, and prints the most KiB that were ever resident.
// Its argument is an empty folder for the saves.

#include "app/app.hpp"
#include "core/gameplay/board.hpp"
#include "core/shell.hpp"
#include "hosts/common/sight.hpp"
#include "hosts/desktop/desktopHost.hpp"
#include "scenes/gameplay.hpp"

#include <algorithm>
#include <fstream>
#include <iostream>

namespace tilepop {
namespace {

/// Late enough to have several kinds of pieces, and every booster.
constexpr int level = 100;
constexpr Millis pause = 700ms;
constexpr int tapsOnBoard = 15;
constexpr int mostSteps = 60;

/// Presses what leads into the level, taps about on its board, and ends the game.
class Visit : public Owner {
public:
    explicit Visit(Shell& shell) : shell_{shell}, engine_{shell.engine} {
        shell.data.set(udata::level, level);
        shell.data.misc().set(ulocal::team_alert, true);
        step();
    }

    bool hasPlayed() const { return taps_ == tapsOnBoard; }

private:
    void step() {
        if (hasPlayed() || ++steps_ > mostSteps) return engine_.system.requestExit();
        engine_.timers.delayProtected(pause, *this, [this] { step(); });

        const auto* scene = dynamic_cast<const GameplayScene*>(engine_.scenes.current());
        if (scene && scene->board()) {
            ++taps_;
            tap(engine_.decor.pick(scene->board()->grid.cells())->bgGroup.localToContent());
        } else if (!click(shell_.ui.LOC("menu.play"))) {
            click(shell_.ui.LOC("menu.playlevel", {{"n", level}}));
        }
    }

    bool click(const std::string& text) {
        const std::vector<drive::Seen> onScreen = drive::lookAt(engine_);
        const auto found = std::ranges::find_if(onScreen, [&](const drive::Seen& seen) { return seen.matches(text); });
        if (found == onScreen.end()) return false;
        tap(found->shown.centre());
        return true;
    }

    void tap(Vec2 point) {
        engine_.input.touch(TouchPhase::began, point);
        engine_.input.touch(TouchPhase::ended, point);
    }

    Shell& shell_;
    Engine& engine_;
    int steps_ = 0;
    int taps_ = 0;
};

long peakResidentKiB() {
    std::ifstream status{"/proc/self/status"};
    for (std::string word; status >> word && word != "VmHWM:";) continue;
    long size = 0;
    status >> size;
    return size;
}

}  // namespace
}  // namespace tilepop

int main(int argc, char** argv) {
    using namespace tilepop;
    if (argc != 2) return 2;
    DesktopHost host{{.window = {.size = Vec2{750, 1334}}, .dataFolder = argv[1]}, App::engineOptions()};
    App app{host.engine(), {.server = "http://127.0.0.1:1"}};
    const Visit visit{app.shell()};
    host.run();
    std::cout << peakResidentKiB() << '\n';
    return visit.hasPlayed() ? 0 : 1;
}
