#include "app/launch.hpp"

#include "core/shell.hpp"
#include "core/windows/alert.hpp"
#include "utils/vo.hpp"

namespace tilepop {
namespace {

constexpr const char* splashImage = "res/Orvane.jpg";
constexpr Vec2 splashSize{1024, 1334};
constexpr Millis splashTime = 2s;

Group& showSplash(Ui& ui) {
    Group& splash = ui.createGroup(ui.engine.stage, {.x = ui.centerX, .y = ui.centerY});
    const float margin = -ui.originY;
    if (margin <= 0) {
        ui.createImageRect(splash, {.image = splashImage, .width = splashSize.x, .height = splashSize.y});
        return splash;
    }
    // To fill a taller screen, the bare sky is drawn out upwards and the meadow is mirrored downwards.
    constexpr float skyShare = 0.09f;
    constexpr float meadowShare = 0.045f;
    Vo{ui}.imageNxN(splash, {.image = splashImage},
                    {.u = {0, 1},
                     .v = {0, skyShare, 1, 1 - meadowShare},
                     .x = {0, splashSize.x},
                     .y = {0, margin + skyShare * splashSize.y, margin + splashSize.y, ui.contentHeight}});
    return splash;
}

void ready(Shell& shell, Group& splash) {
    shell.ui.log.px("main").warning("ready -> fire start");
    shell.data.start();
    shell.ui.timers.delay(splashTime, shell, [&shell, &splash] {
        shell.preloadGlobalIData();
        shell.topUI.loadArt();
        shell.topUI.openPage("home");
        splash.kill();
    });
}

void askForTerms(Shell& shell, Group& splash, const std::string& link) {
    const auto answer = [&shell, &splash, link](int index) {
        if (index == 1) {
            shell.engine.system.openURL(link);
            return askForTerms(shell, splash, link);
        }
        shell.data.misc().set(ulocal::TOS, true);
        shell.data.misc().save();
        ready(shell, splash);
    };
    const Locales& LOC = shell.ui.LOC;
    showAlert(shell, {.title = LOC("menu.terms.c"),
                      .text = LOC("menu.terms.d"),
                      .buttons = {LOC("menu.terms.read"), LOC("menu.terms.agree")},
                      .parent = splash.parent(),
                      .callback = answer});
}

}  // namespace

void launch(Shell& shell) {
    Group& splash = showSplash(shell.ui);
    const auto& terms = shell.data.cfg().terms;
    if (terms && !shell.data.misc().get(ulocal::TOS)) return askForTerms(shell, splash, *terms);
    ready(shell, splash);
}

}  // namespace tilepop
