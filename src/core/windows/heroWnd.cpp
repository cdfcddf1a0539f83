/*
 * Shows one hero with a name, a booster slot and either a select button or a text naming the level
 * to win. Select stores the hero in the shell at once, while an arrow just notes the next id; both
 * then go through `leave`, which lets the figure play its exit before the window closes. `handOn`,
 * the close callback, decides what follows: with `nextHero_` set it builds a new picker on the
 * same dim layer, otherwise it offers that layer to `onhero`. Turning to another hero thus
 * replaces the whole window.
 */
#include "core/windows/heroWnd.hpp"

#include "core/buttonui.hpp"
#include "core/shell.hpp"
#include "core/widgets/boosterTile.hpp"
#include "core/windows/heroStage.hpp"

namespace tilepop {
namespace {

class HeroWnd final : public ModalWnd {
public:
    HeroWnd(Shell& shell, const HeroWndOptions& options)
        : ModalWnd{shell, {.position = options.position, .type = WhitePanel::plain, .fade = options.fade}},
          options_{options},
          hero_{shell.getHero(options.hero)} {
        addHeroCircle(ui_, *this);
        addName();
        addAbility();
        addChoice();
        addArrow(+1);
        addArrow(-1);
        onclose = [this] { handOn(); };
        // The callback runs after this constructor has returned, so it reads the member copy
        // `options_` and not the parameter.
        show(options.style, [this] {
            ui_.timers.delay(options_.delay, *this, [this] { figure_ = bringInHero(ui_, *this, hero_.name, "Begin"); });
        });
    }

private:
    void addName() {
        ui_.createImageRect(content,
                            {.image = "res/menu/window/select-hero-bg.png", .y = 95, .width = 485, .height = 114});
        ui_.createText(content, {.text = ui_.LOC("menu.hero." + hero_.name),
                                 .y = 75,
                                 .size = 32,
                                 .font = FONT::coiny,
                                 .color = COLOR::top,
                                 .shadow = Shadow{0, 3, COLOR::shadow1},
                                 .w = 320});
    }

    void addAbility() {
        Group& line = ui_.createGroup(content, {.y = 195});
        line.anchorChildren = true;
        ui_.createText(line, {.text = ui_.LOC("menu.ability"),
                              .size = 48,
                              .font = FONT::pRegular,
                              .color = COLOR::brown,
                              .align = {1, 0.5},
                              .w = 340});
        auto& slot = line.add<BoosterSlot>(ui_, hero_.power);
        slot.x = 70;
        slot.showCount(shell_.data.powerups.get(hero_.power));
    }

    void addChoice() {
        // With `l` 5 and the player at level 4, the text names level 4 and no button is made; at
        // level 5 the button appears.
        if (hero_.l > shell_.getCurrentLevel()) {
            ui_.createText(content, {.text = ui_.LOC("menu.winlevel", {{"l", hero_.l - 1}}),
                                     .y = 290,
                                     .size = 28,
                                     .font = FONT::coiny,
                                     .color = COLOR::shadowV,
                                     .w = 500});
            return;
        }
        const auto select = [this](Button&) {
            shell_.setHero(hero_.id);
            leave();
        };
        buttons_.push_back(&createHButton(
            ui_, over, {.text = ui_.LOC("menu.select"), .type = "b", .y = 340, .width = 400, .onpress = select}));
    }

    void addArrow(int step) {
        const auto turn = [this, step](Button&) {
            // Ids run from 1 to `total` and wrap at both ends. Adding `total` keeps the remainder
            // from going negative: with 5 heroes, back from 1 gives (0 - 1 + 5) % 5 + 1 = 5, and
            // on from 5 gives (4 + 1 + 5) % 5 + 1 = 1.
            nextHero_ = (hero_.id - 1 + step + hero_.total) % hero_.total + 1;
            leave();
        };
        Button& arrow = ui_.createButton(*this, {.image_default = "res/menu/window/arrow.png",
                                                 .x = step * (330 - ui_.originX / 2),
                                                 .width = 50,
                                                 .height = 75,
                                                 .over_scale = {0.9, 0.9},
                                                 .onpress = turn});
        arrow.rotation = step > 0 ? 180 : 0;
        buttons_.push_back(&arrow);
    }

    /// Closes once the hero has taken its leave, or at once if it has not come yet.
    void leave() {
        // Select and the arrows are locked first, so a second press during the exit animation
        // cannot change the choice.
        for (Button* button : buttons_) button->enabled(false);
        if (!figure_) {
            close();
            return;
        }
        figure_->setAnimationByName(0, "Begin_out", false);
        figure_->onComplete = [this](const std::string&) { close(); };
    }

    void handOn() {
        call(options_.onclose);
        if (!nextHero_) return call(options_.onhero, fade);
        // The copy carries position, delay and callbacks along, so `onhero` still reaches its
        // caller after several turns.
        HeroWndOptions next = options_;
        next.hero = *nextHero_;
        next.fade = &fade;
        createHeroWnd(shell_, *parent(), next);
    }

    HeroWndOptions options_;
    Hero hero_;
    Handle<SkeletonObject> figure_;
    std::vector<Button*> buttons_;
    std::optional<int> nextHero_;
};

}  // namespace

ModalWnd& createHeroWnd(Shell& shell, Group& parent, const HeroWndOptions& options) {
    return parent.add<HeroWnd>(shell, options);
}

}  // namespace tilepop
