/*
 * Takes the player from the splash to the first page. The constructor shows the splash and waits
 * for the first data; `onData` then asks for consent to the terms if that is needed, and `ready`
 * starts the data service and sets a timer that opens the home page. `showSplash` needs no
 * `Launch`, so a game that still waits for its save can use it too.
 */
#include "app/launch.hpp"

#include "app/warmUp.hpp"
#include "core/shell.hpp"
#include "core/windows/alert.hpp"
#include "utils/vo.hpp"

namespace tilepop {
namespace {

constexpr Vec2 splashSize{1024, 1334};
constexpr Millis splashTime = 2s;

}  // namespace

Group& Launch::showSplash(Ui& ui) {
    Group& splash = ui.createGroup(ui.engine.stage, {.x = ui.centerX, .y = ui.centerY});
    // The height above the design area; zero or less means that the plain picture is enough.
    const float margin = -ui.originY;
    if (margin <= 0) {
        ui.createImageRect(splash, {.image = Launch::splashImage, .width = splashSize.x, .height = splashSize.y});
        return splash;
    }
    // To fill a taller screen, the bare sky is drawn out upwards and the meadow is mirrored downwards.
    constexpr float skyShare = 0.09f;
    constexpr float meadowShare = 0.045f;
    // With a margin of 100, the top 9 % of the picture, about 120 units, is stretched to 220, and
    // the rest keeps its size down to 1434. The last strip runs from 1 back to 0.955 in `v`, which
    // mirrors the meadow.
    Vo{ui}.imageNxN(splash, {.image = Launch::splashImage},
                    {.u = {0, 1},
                     .v = {0, skyShare, 1, 1 - meadowShare},
                     .x = {0, splashSize.x},
                     .y = {0, margin + skyShare * splashSize.y, margin + splashSize.y, ui.contentHeight}});
    return splash;
}

Launch::Launch(Shell& shell, umbo::Logger logger)
    : shell_{shell}, logger_{std::move(logger)}, splash_{showSplash(shell.ui)} {
    // The episode's art lies under the splash, where decoding it would only hold the first frame back.
    shell.topUI.showArt(false);
    warmUpPictures(shell.engine, splash_, [&topUI = shell.topUI] { topUI.showArt(); });
    shell.data.listen<Data::Updated>(untilData_, [this](const auto&) { onData(); });
}

void Launch::onData() {
    // Drops the listener, so that later updates do not run the start again.
    untilData_.reset();
    Data& data = shell_.data;
    logger_.debug("data: level", data.get(udata::level), "gold", data.get(udata::gold));
    logger_.debug("config: version", data.cfg().v);

    const auto& terms = data.cfg().terms;
    if (terms && !data.misc().get(ulocal::TOS)) return askForTerms(*terms);
    ready();
}

void Launch::askForTerms(const std::string& link) {
    const auto answer = [this, link](int index) {
        if (index == 1) {
            shell_.engine.system.openURL(link);
            // Reading the terms is no consent, so the question is put again.
            return askForTerms(link);
        }
        shell_.data.misc().set(ulocal::TOS, true);
        // Saved at once, so that the answer is kept even if the game ends soon after.
        shell_.data.misc().save();
        ready();
    };
    const Locales& LOC = shell_.ui.LOC;
    showAlert(shell_, {.title = LOC("menu.terms.c"),
                       .text = LOC("menu.terms.d"),
                       .buttons = {LOC("menu.terms.read"), LOC("menu.terms.agree")},
                       .parent = splash_.parent(),
                       .callback = answer});
}

void Launch::ready() {
    logger_.warning("ready -> fire start");
    shell_.data.start();
    shell_.ui.timers.delay(splashTime, *this, [this] { openFirstPage(); });
}

void Launch::openFirstPage() {
    shell_.preloadGlobalIData();
    shell_.topUI.loadArt();
    shell_.topUI.openPage("home");
    // The splash goes last, so it covers the screen until the page beneath has been opened.
    splash_.kill();
}

}  // namespace tilepop
