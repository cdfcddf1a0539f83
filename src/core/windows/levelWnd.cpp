/*
 * Builds the window before a level and the one for its result, with contents that follow from
 * `stars` and `score`. The buttons do not act on the outcome themselves: they record an `Exit`
 * through `leave`, and `conclude`, run as the close callback, reads it to choose between hero
 * picker, level start, flying stars and the way home. The main button stays disabled until
 * `startShow` has brought in the hero. The dim layer is passed on when another window or the
 * starting level takes over.
 */
#include "core/windows/levelWnd.hpp"

#include "core/buttonui.hpp"
#include "core/shell.hpp"
#include "core/windows/boosterToggle.hpp"
#include "core/windows/heroStage.hpp"
#include "core/windows/heroWnd.hpp"

namespace tilepop {
namespace {

// Delays of the star sounds, counted from the moment `showStars` loads the skeleton. Its loop
// indexes this table by star number, so the size also limits how many sounds are played.
constexpr std::array<Millis, 3> starLandings{400ms, 700ms, 950ms};

class LevelWnd final : public ModalWnd {
public:
    LevelWnd(Shell& shell, const LevelWndOptions& options)
        : ModalWnd{shell,
                   {.caption = options.caption,
                    .position = options.position.value_or(shell.ui.CC - Vec2{0, 50}),
                    .type = options.stars > 0 ? WhitePanel::result : WhitePanel::plain,
                    .fade = options.fade}},
          options_{options},
          play_{createHButton(ui_, over,
                              {.text = ui_.LOC(won()    ? "menu.continue"
                                               : lost() ? "menu.replay"
                                                        : "menu.play"),
                               .type = "y",
                               .y = 340,
                               .width = 400,
                               .enabled = false,
                               .onpress = [this](Button&) { play(); }})} {
        shell.data.misc().set(ulocal::power_bar_status, 0);
        // This happens on opening, so the streak is lost and saved even if the player replays or
        // leaves by the close button. A test leaves it untouched.
        if (lost() && !options.test) endStreak();
        if (won()) ui_.audio.play("result");

        addHeroCircle(ui_, *this);
        // A lost level brings no score, so it gets the hero button and the boosters, ready for the
        // replay.
        if (options.score) {
            addScore(*options.score);
        } else {
            addHeroButton();
            addBoosters();
        }
        onclose = [this] { conclude(); };
        // With the `pop` style the frame settles after 250 ms and the callback follows 10 ms
        // later, so the show starts about 360 ms after opening.
        show(options.style, [this] { ui_.timers.delayProtected(100ms, *this, [this] { startShow(); }); });
        if (options.plevel) addLevelRate();
    }

private:
    /// What made the window close.
    enum class Exit { dismissed, refused, started, heroPicker };

    // An empty `stars` compares less than any number and unequal to 0, so before a level both
    // `won` and `lost` are false.
    bool won() const { return options_.stars > 0; }
    bool lost() const { return options_.stars == 0; }

    void endStreak() {
        ui_.audio.play("lose", {.delay = 30ms});
        shell_.powerBar.reset();
        shell_.data.data().save();
    }

    void addScore(int score) {
        ui_.createImageRect(content, {.image = "res/menu/window/score-bg.png", .y = 210, .width = 290, .height = 80});
        Group& line = ui_.createGroup(content, {.y = 213});
        line.anchorChildren = true;
        ui_.createText(line, {.text = ui_.LOC("game.score"), .size = 48, .color = COLOR::brown, .align = {1, 0.5}});
        ui_.createText(
            line, {.text = score, .x = 5, .size = 48, .font = FONT::bernier, .color = COLOR::pink, .align = {0, 0.5}});
        line.scale(std::min(255 / line.width(), 1.f));
    }

    void addHeroButton() {
        if (shell_.data.misc().get(ulocal::new_hero) > 0) {
            // The group turns about the centre of the hero circle, with the arrow 230 away from
            // it. It waits here unseen at -135 degrees, and `startShow` swings it to 52 while
            // fading it in.
            hint_ = &ui_.createGroup(animation, {.x = heroCircleCentre.x, .y = heroCircleCentre.y, .alpha = 0});
            hint_->rotation = -135;
            ui_.createImageRect(*hint_, {.image = "res/menu/window/harrow.png", .y = -230, .width = 200, .height = 80});
        }
        const auto pick = [this](Button&) {
            // Clearing the flag keeps the hint away from later windows until it is set again.
            shell_.data.misc().set(ulocal::new_hero, 0);
            leave(Exit::heroPicker);
        };
        ui_.createButton(content, {.image_default = "res/menu/window/btn-hero.png",
                                   .x = heroCircleCentre.x + 254.5,
                                   .y = heroCircleCentre.y + 4,
                                   .width = 120,
                                   .height = 120,
                                   .over_scale = {0.99, 0.99},
                                   .onpress = pick});
    }

    void addBoosters() {
        ui_.createText(content,
                       {.text = ui_.LOC("menu.selectbooster"), .y = 130, .size = 40, .color = COLOR::brown, .w = 500});
        float toggleX = -118;
        for (const char* booster : {"b1", "b2", "b3"}) {
            toggles_.push_back(&content.add<BoosterToggle>(shell_, booster, Vec2{toggleX, 205}));
            toggleX += 125;
        }
    }

    void addLevelRate() {
        // The offset cancels the window's own position, so the children of `screen` can use the
        // coordinates of the window's parent.
        Group& screen = ui_.createGroup(*this, {.x = -x, .y = -y});
        call(shell_.levelRate, screen, *options_.plevel, won(), options_.score.value_or(0));
    }

    void startShow() {
        // The mood names the hero's animation. Two stars give "Stars2", and `showStars` then plays
        // "Stars2_in".
        const std::string mood = won() ? "Stars" + std::to_string(*options_.stars) : lost() ? "Stars_sad" : "Begin";
        bringInHero(ui_, *this, options_.hero.empty() ? shell_.getHero().name : options_.hero, mood);
        if (won()) showStars(mood + "_in");
        // Without a hint the button works at once; with one, it waits 200 ms more and comes alive
        // as the arrow starts to swing.
        if (!hint_) return play_.enabled(true);

        ui_.timers.delayProtected(200ms, *this, [this] {
            play_.enabled(true);
            ui_.tweens.to(*hint_, {.rotation = 52, .alpha = 1}, {.time = 750ms, .easing = Easing::outBounce});
        });
    }

    void showStars(const std::string& entrance) {
        ui_.loadSkeleton(*this, {.dir = "res/menu/skeletons/stars/",
                                 .name = "Stars",
                                 .x = heroCircleCentre.x,
                                 .y = heroCircleCentre.y,
                                 .scale = 0.5,
                                 .animation = entrance,
                                 .loop = false,
                                 .groupId = "windows"});
        const int stars = std::min<int>(*options_.stars, starLandings.size());
        for (int star = 1; star <= stars; ++star) {
            ui_.timers.delay(starLandings[star - 1], *this,
                             [this, star] { ui_.audio.play("addstar" + std::to_string(star)); });
        }
        // Three stars end with a jolt of the frame, 200 ms after the last landing, so at 1150 ms.
        if (stars < 3) return;
        ui_.timers.delay(starLandings.back() + 200ms, *this,
                         [this] { ui_.tweens.from(content, {.scale = 0.98f, .rotation = 1}, {.time = 50ms}); });
    }

    void play() {
        // With no `onstart` there is nothing that could refuse, so the press counts as started.
        // This also serves a "continue" button that has no level to start.
        if (!options_.onstart) return leave(Exit::started);
        Amounts chosen;
        for (const BoosterToggle* toggle : toggles_) {
            if (toggle->checked()) chosen[toggle->booster()] = 1;
        }
        leave(options_.onstart(chosen) ? Exit::started : Exit::refused);
    }

    void leave(Exit exit) {
        // Set before closing, because `conclude` reads it. If the window refuses to close, the
        // value goes back to `dismissed`, or a later press on the close button would be taken for
        // this exit.
        exit_ = exit;
        if (!close()) exit_ = Exit::dismissed;
    }

    void conclude() {
        // The picker takes over the position and the dim layer and opens without the pop, so the
        // change looks like one window. `onhero` travels along and is called once the player is
        // done there.
        if (exit_ == Exit::heroPicker) {
            createHeroWnd(shell_, shell_.engine.stage,
                          {.hero = shell_.getHero().id,
                           .position = position(),
                           .fade = &fade,
                           .style = OpeningStyle::nostyle,
                           .onhero = options_.onhero});
            return;
        }
        const bool replay = lost() && exit_ == Exit::started;
        // A refused start still reports `true`, since the main button was used; just the close
        // button or another plain close reports `false`.
        if (!replay) call(options_.onclose, exit_ != Exit::dismissed);

        // Settled once, so that the ledger entry and the flying stars name the same level.
        const LevelRecord level = options_.plevel.value_or(shell_.data.level());
        // Zero stars count as a result too, so a loss is entered; a window opened before a level
        // has no value here and enters nothing.
        if (options_.stars && !options_.test) {
            shell_.data.ledger.finish({level, options_.score.value_or(0), *options_.stars, options_.stats});
        }
        // The order matters: a won level is also left with `started`, but its stars must fly.
        // Next, a start or replay keeps the screen dark, and what remains of a loss leads home.
        // Dismissing the window before a level does none of these.
        if (won()) {
            shell_.topUI.addStars(*options_.stars, level);
        } else if (exit_ == Exit::started) {
            shell_.topUI.keepFade(fade);
        } else if (lost()) {
            shell_.engine.events.send(HomeEvent{});
        }
    }

    // Must stay above `play_`, whose initialiser calls `won` and `lost`, and these read
    // `options_`.
    LevelWndOptions options_;
    Button& play_;
    Group* hint_ = nullptr;
    std::vector<BoosterToggle*> toggles_;
    Exit exit_ = Exit::dismissed;
};

}  // namespace

ModalWnd& create123StarsWnd(Shell& shell, Group& parent, const LevelWndOptions& options) {
    return parent.add<LevelWnd>(shell, options);
}

}  // namespace tilepop
