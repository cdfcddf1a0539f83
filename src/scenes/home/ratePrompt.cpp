/*
 * Decides when to ask for a rating and stores what the player answers. `rateCheck` filters and
 * shows the alert, and `take` turns the button into settings that the next check reads.
 */
#include "scenes/home/ratePrompt.hpp"

#include "core/shell.hpp"

namespace tilepop {
namespace {

// The order matters, as the button number is cast to this type: 0 stands for no choice, and 1 to 3
// follow the alert's list of buttons.
enum class Answer { dismissed, later, never, now };

void warn(Shell& shell, std::string_view message) {
    shell.ui.log.px("scene.home").warning(message);
}

void openRating(Shell& shell) {
    System& system = shell.engine.system;
    const bool ios = shell.ui.device.platform("ios");
    const auto& rate = shell.data.cfg().rate;
    if (ios && shell.ui.device.isPlatformVersionAbove("10.3")) {
        system.requestReview();
    } else if (rate && rate->store) {
        system.showStoreRating(ios ? rate->store->ios : rate->store->android);
    } else {
        warn(shell, "rate:no config for store ids");
    }
}

void take(Shell& shell, Answer answer) {
    // Nothing is stored, so the next check may ask again.
    if (answer == Answer::dismissed) return;
    Storage& settings = shell.data.misc();
    if (answer == Answer::now) openRating(shell);
    // Putting it off restarts the count from the current level; both other answers end the asking
    // for good.
    if (answer == Answer::later) {
        settings.set(ulocal::rate_last, shell.getCurrentLevel());
    } else {
        settings.set(ulocal::rate_done, true);
    }
    settings.save();
}

}  // namespace

void rateCheck(Shell& shell) {
    const Storage& settings = shell.data.misc();
    if (settings.get(ulocal::rate_done)) return;
    const auto& rate = shell.data.cfg().rate;
    if (!rate) return warn(shell, "rate:no config");
    // With `every` at 20 and the last delay at level 30, level 49 is too early and level 50 asks.
    if (shell.getCurrentLevel() - settings.get(ulocal::rate_last) < rate->every) return;
    if (shell.ui.device.platform("html5")) return;

    const Locales& LOC = shell.ui.LOC;
    const NativeAlert alert{.title = LOC("rate.cap"),
                            .text = LOC("rate.text"),
                            .buttons = {LOC("rate.later"), LOC("rate.no"), LOC("rate.now")}};
    shell.engine.system.showAlert(alert,
                                  shell.guard([&shell](int button) { take(shell, static_cast<Answer>(button)); }));
}

}  // namespace tilepop
