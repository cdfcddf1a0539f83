/*
 * Shows the stored progress, starts levels and plays the advance after a win. `updateLE` copies
 * the stored level to the page, while `press` and `onstartgame` lead into the level scene. An
 * `IncPowerEvent` runs the other way: it advances the ledger, animates the button, steps the
 * booster bar and ends in a `HomeEvent`. From hiding until that event `locked_` holds back updates
 * from the data, so the old level stays in view until the animation replaces it.
 */
#include "scenes/home.hpp"

#include "core/menu/update.hpp"
#include "core/shell.hpp"
#include "core/windows/alert.hpp"
#include "core/windows/galleryWnd.hpp"
#include "core/windows/smallWnd.hpp"
#include "scenes/friends.hpp"
#include "scenes/gameParams.hpp"
#include "scenes/home/eventColumns.hpp"
#include "scenes/home/playButton.hpp"
#include "scenes/home/ratePrompt.hpp"
#include "scenes/team/base.hpp"
#include "scenes/tour/windows.hpp"

namespace tilepop {
namespace {

constexpr const char* levelScene = "scenes.gameplay";

}  // namespace

// The members are built in the order of their declaration, and the booster bar needs the play
// button's position. The particles group comes after the view, so sparks fly above the buttons.
HomeScene::HomeScene(Shell& shell)
    : shell_{shell},
      ui_{shell.ui},
      view_{add<VoGroup>()},
      playBtn_{view_.add<PlayButton>(ui_, Vec2{ui_.centerX, shell.topUI.bars.bottom - 370}, [this] { press(); })},
      events_{view_.add<EventColumns>(shell)},
      boosterBar_{view_.add<BoosterBar>(shell, playBtn_.position() + Vec2{0, 105})},
      particlesGroup_{add()},
      playLevel_{shell.getCurrentLevel()} {
    events_.onOpenBoard = [&shell](TourButton& icon) { tour::openBoard(shell, icon); };
    installUpdatePump(shell.engine, view_);
    shell.data.listen<Data::Updated>(*this, [this](const auto&) {
        if (!locked_) updateLE();
    });
}

void HomeScene::willShow(const SceneParams& /*params*/) {
    shell_.topUI.show();
    updateLE();
    Events& events = shell_.engine.events;
    // These listeners belong to `visit_`, which `willHide` resets. Otherwise a second visit would
    // add a second set, and one win would be handled twice.
    events.listen<IncPowerEvent>(visit_, [this](const auto& event) { incpower(event); });
    events.listen<PowerEvent>(visit_, [this](const auto&) { power(true); });
    events.listen<HomeEvent>(visit_, [this](const auto& event) { home(event); });
}

void HomeScene::didShow(const SceneParams& params) {
    ui_.audio.playMusic("menu");
    shell_.data.fireAll();
    shell_.data.starBox.fireProgress();
    // The first visit sends the event by itself; later ones need `callhome` from whoever opened
    // the page. After a win it is `finishAdvance` or `beginEpisode` that sends it, once the
    // advance has been shown.
    if (std::exchange(callhome_, false) || params.as<HomeParams>().callhome) shell_.engine.events.send(HomeEvent{});
}

void HomeScene::willHide() {
    visit_.reset();
    playBtn_.visible = false;
    locked_ = true;
}

void HomeScene::updateLE() {
    const LevelRecord record = shell_.data.level();
    if (shell_.getEpisode() != record.loc) {
        shell_.setEpisode(record.loc);
        shell_.topUI.loadArt();
    }
    power(false);
    playLevel_ = shell_.data.game.calcLevel(record);
    playBtn_.showLevel(playableLevel());
}

std::optional<int> HomeScene::playableLevel() const {
    // No value means that there is nothing to play yet, and the button then shows itself disabled.
    if (shell_.data.misc().get(ulocal::wait_update) > 0) return std::nullopt;
    return playLevel_;
}

// If the bar unlocks at level 8, level 7 sets neither flag, level 8 sets both, and level 9 leaves
// only `boosterBarActive_`.
void HomeScene::power(bool animate) {
    Data& data = shell_.data;
    const int unlockLevel = data.game.config().powerbarLevel;
    boosterBarActive_ = shell_.getCurrentLevel() >= unlockLevel;
    boosterBarUnlocked_ = shell_.getCurrentLevel() == unlockLevel;

    // `onstartgame` sets this mark to 1. If it is still there, the bar loses its charge, and the
    // mark is cleared so that the loss happens once.
    const bool levelAbandoned = data.misc().get(ulocal::power_bar_status) == 1;
    if (!boosterBarActive_ || levelAbandoned) {
        data.misc().set(ulocal::power_bar_status, 0);
        shell_.powerBar.reset();
    } else {
        shell_.powerBar.set(data.get(udata::power));
    }
    boosterBar_.invalidate(animate);
}

// Unlocking comes first, and the button is then redrawn from `playLevel_`. Passing true to
// `refresh` lets a tournament that was just entered open by itself.
void HomeScene::home(const HomeEvent& event) {
    locked_ = false;
    playBtn_.showLevel(playableLevel());
    shell_.data.commit();
    events_.refresh(true);
    if (event.stars > 1) rateCheck(shell_);
    announceTeams();
}

void HomeScene::announceTeams() {
    Storage& settings = shell_.data.misc();
    const VTeam teams{shell_};
    if (!teams.enabled() || settings.get(ulocal::team) != 0) return;
    teams.mark(1);
    if (settings.get(ulocal::team_alert)) return;

    // Set before the alert appears, so that a later `HomeEvent` cannot show it again, whichever
    // way it is answered.
    settings.set(ulocal::team_alert, true);
    showAlert(shell_, {.title = ui_.LOC("team.unlocked.c"),
                       .text = ui_.LOC("team.unlocked.d"),
                       .buttons = {ui_.LOC("menu.gotit"), ui_.LOC("team.my")},
                       .callback = [this](int index) {
                           // Buttons are counted from 1, so 2 is the second one, "team.my".
                           if (index == 2) shell_.topUI.openPage("team");
                       }});
}

void HomeScene::press(Image* fade) {
    // The window may also stand over the level scene, for instance after hearts were offered
    // there. Closing it without playing must then lead home, while on the home page nothing needs
    // to change.
    const auto leaveLevelScene = [this](bool played) {
        if (!played && shell_.engine.scenes.currentName() == levelScene) shell_.topUI.openPage("home");
    };
    ModalWnd& window = create123StarsWnd(shell_, shell_.topUI,
                                         {.caption = ui_.LOC("menu.playlevel", {{"n", playLevel_}}),
                                          .fade = fade,
                                          .style = OpeningStyle::nostyle,
                                          .onstart = [this](const Amounts& powerups) { return onstartgame(powerups); },
                                          .onclose = leaveLevelScene,
                                          .onhero = [this](Image& dim) { press(&dim); }});
    // Cancels the window's own offset, so the panel can work in the coordinates of the window's
    // parent: a window at x 360 gets a group at -360, whose zero is the parent's zero.
    Group& screen = ui_.createGroup(window, {.x = -window.x, .y = -window.y});
    levelPanel(shell_, screen, shell_.data.game.prestart(playLevel_).level);
}

// Used both by the play window and, through `params.onstart`, by the level scene itself. False
// means that the level did not start and hearts are on offer instead.
bool HomeScene::onstartgame(const Amounts& powerups) {
    Data& data = shell_.data;
    GameParams params{.level = data.level(),
                      .bonuses = shell_.IGNORE_BOOSTER_BAR ? Amounts{} : shell_.powerBar.power(),
                      .onstart = [this](const Amounts& chosen) { return onstartgame(chosen); }};
    // Bonuses from the bar and chosen boosters add up: one of a kind from each gives two. `start`
    // below receives only the chosen ones.
    for (const auto& [booster, count] : powerups) params.bonuses[booster] += count;

    if (!data.game.start(params.level, powerups)) {
        offerHearts();
        return false;
    }
    // Saved before the scene changes, so the mark outlasts an app that is closed during the level.
    data.misc().set(ulocal::power_bar_status, 1);
    data.misc().save();
    ui_.timers.delayProtected(10ms, *this, [this, params = std::move(params)] {
        shell_.engine.scenes.gotoScene(levelScene, {.effect = SceneEffect::crossFade, .time = 400ms, .params = params});
    });
    return true;
}

void HomeScene::offerHearts() {
    const auto onclose = [this](OfferResult result, ModalWnd&) {
        // Accepting opens the play window again, so the player still has to press play; refusing
        // leads to the home page.
        if (result) return press();
        shell_.topUI.openPage("home");
    };
    createSmallWnd(shell_, shell_.topUI, {.type = Offer::nohearts, .onclose = onclose});
}

// The ledger advances first because the delayed step reads the new level from the shell.
void HomeScene::incpower(const IncPowerEvent& event) {
    shell_.data.ledger.advance(event.level);

    ui_.timers.delay(200ms, *this, [this, stars = event.stars] {
        playLevel_ = shell_.getCurrentLevel();
        playBtn_.advanceTo(playableLevel(), particlesGroup_, [this, stars] { finishAdvance(stars); });
    });
}

void HomeScene::finishAdvance(int stars) {
    const LevelRecord record = shell_.data.level();
    // A new episode shows as its first level together with an episode number that the shell does
    // not have yet, such as 4 against 3. If `updateLE` ran before this, it would set the number
    // and the gallery would not open, which `locked_` prevents for data updates.
    if (record.i == 1 && shell_.getEpisode() != record.loc) {
        ui_.timers.delay(50ms, *this, [this, episode = record.loc] { beginEpisode(episode); });
        return;
    }
    ui_.timers.delay(50ms, *this, [this] { stepBoosterBar(); });
    ui_.timers.delay(300ms, *this, [this, stars] {
        shell_.topUI.blockUI(false);
        shell_.engine.events.send(HomeEvent{stars});
    });
}

// The closing `HomeEvent` waits for the gallery's callback, so the page stays locked while the
// gallery is open.
void HomeScene::beginEpisode(int episode) {
    shell_.topUI.blockUI(false);
    shell_.setEpisode(episode);
    shell_.data.misc().save();
    createGallery(shell_, true, [this] {
        stepBoosterBar();
        ui_.timers.delay(50ms, *this, [this] { shell_.engine.events.send(HomeEvent{}); });
    });
    shell_.topUI.loadArt();
}

void HomeScene::stepBoosterBar() {
    Ledger& ledger = shell_.data.ledger;
    if (!boosterBarActive_) return ledger.stepPowerBar(false);
    const auto step = [&ledger] { ledger.stepPowerBar(true); };
    // The exchange uses up the flag, so the unlock window appears for one step, and the bar moves
    // only when that window closes.
    if (!std::exchange(boosterBarUnlocked_, false)) return step();
    ui_.audio.play("episode-start", {.delay = 50ms});
    createSmallWnd(shell_, shell_.topUI,
                   {.type = Offer::unlockpowerbar, .onclose = [step](OfferResult, ModalWnd&) { step(); }});
}

}  // namespace tilepop
