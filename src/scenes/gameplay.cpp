/*
 * Runs a visit to one level, from setting up the board to clearing it away. The HUD, the tasks and
 * the foreground are made with the scene, while the hero, the boosters, the board and the level's
 * end are made in willShow and removed in didHide. If no board could be built, didShow refuses the
 * level; otherwise the goals intro calls startLevel when it is done. The end of the game comes
 * back through the board's callback, which closes the menu and lets levelEnd_ decide.
 */
#include "scenes/gameplay.hpp"

#include "core/gameplay/board/building.hpp"
#include "core/gameplay/board/tutorial.hpp"
#include "core/gameplay/tasks.hpp"
#include "core/shell.hpp"
#include "core/widgets/episodeImage.hpp"
#include "core/windows/dim.hpp"
#include "engine/display/rectangle.hpp"
#include "scenes/gameplay/goalsIntro.hpp"
#include "scenes/gameplay/levelFrame.hpp"
#include "scenes/gameplay/levelMenu.hpp"
#include "utils/upgrade.hpp"

#include <fmt/core.h>

namespace tilepop {
namespace {

/// The middle of the porthole in the top bar.
constexpr Vec2 heroPlace{129.5f, 125};
constexpr float boosterPitch = 145;

/// An index without a layout plays the first of its episode.
std::optional<LevelLayout> layoutOf(const Game& game, const LevelRecord& level) {
    const std::optional<LevelLayout> layout = game.layout(level);
    // If 3.40 has no layout, 3.1 is played. When that is missing too, the result is empty and the
    // level is refused.
    return layout ? layout : game.layout({.loc = level.loc, .i = 1});
}

Tasks& addPanels(Ui& ui, Group& hud, Callback openMenu) {
    drawLevelFrame(ui, hud);
    auto& tasks = hud.add<Tasks>(ui);
    addMenuButton(ui, hud, std::move(openMenu));
    return tasks;
}

}  // namespace

// The order of the members matters: addPanels draws into hud_, so hud_ must exist before tasks_.
GameplayScene::GameplayScene(Shell& shell)
    : shell_{shell},
      ui_{shell.ui},
      catalogue_{shell.catalogues.OBJ},
      help_{ui_.device.packagedDocument("help")},
      hud_{add()},
      tasks_{addPanels(ui_, hud_, [this] { openMenu(); })},
      foreground_{add()} {}

// A visit.

void GameplayScene::willShow(const SceneParams& params) {
    params_ = params.as<GameParams>();
    // Indices count from 1, so a record of 0.0 becomes level 1.1.
    params_.level.loc = std::max(params_.level.loc, 1);
    params_.level.i = std::max(params_.level.i, 1);

    replaceBackground();
    ui_.audio.stopMusic();
    shell_.topUI.show(false);
    ui_.cubeSheet.init();
    // The hero and the boosters must be ready before buildLevel, which hands the hero to the board
    // and the board to the boosters.
    loadHero();
    addBoosters();
    buildLevel();
    introDim_ = createBgFade(ui_, ui_.engine.stage);
    if (shell_.DEV_OPT) addRestartControl();
}

void GameplayScene::didShow(const SceneParams& /*params*/) {
    shell_.topUI.removeFade();
    if (!board_) return refuseLevel();
    foreground_.add<GoalsIntro>(ui_, tasks_, *introDim_, [this] { startLevel(); });
}

void GameplayScene::willHide() {
    // Play and targeting end here, while the board still exists; it is removed in didHide.
    if (board_) board_->ending.abandon();
    boosters_.stopTargeting();
    cleanTimed(ui_.engine);
}

void GameplayScene::didHide() {
    boosters_.destroyAll();
    removeLevel();
    hero_.kill();
    developerGroup_.kill();
    params_ = {};
    ui_.cubeSheet.destroy();
}

void GameplayScene::replaceBackground() {
    background_.kill();
    background_ = getEpisodeImage(ui_, *this, shell_.getEpisode(), Backdrop::level);
    background_->toBack();
}

void GameplayScene::loadHero() {
    SkeletonOptions options = heroSkeleton(shell_.getHero().name);
    // The hero is a child of the tasks, so their x is taken off: with tasks at 100 it stands at
    // 29.5 inside them.
    options.x = heroPlace.x - tasks_.x;
    options.y = heroPlace.y;
    options.skin = "small";
    hero_ = ui_.loadSkeleton(tasks_, options);
    // Stays hidden until startLevel shows it with its entrance.
    hero_->visible = false;
}

void GameplayScene::addBoosters() {
    std::vector<Handle<Booster>> buttons;
    Vec2 place{ui_.CC.x - menuButtonX, ui_.AS.bottom + 2};
    for (const std::string& booster : std::vector<std::string>{"b4", "b5", "b6", shell_.getHero().power}) {
        buttons.emplace_back(hud_.add<Booster>(shell_, boosters_, booster, place));
        // The four buttons stand at 0, 145, 290 and 435 from the first place.
        place.x += boosterPitch;
    }
    boosters_.setBoosterInstances(std::move(buttons));
}

// The level.

void GameplayScene::buildLevel() {
    const LevelRecord& level = params_.level;
    const std::string name = fmt::format("{}.{}", level.loc, level.i);
    const std::optional<LevelLayout> layout = layoutOf(shell_.data.game, level);
    if (!layout) return ui_.log.px("scenes.gameplay").error("level", name, "has no layout");

    board_ = buildBoard(hud_, {ui_, catalogue_, tasks_, foreground_}, *layout, name);
    if (!board_) return;
    board_->hero = hero_;
    boosters_.setBoard(*board_);
    // The callback uses levelEnd_, which is made just below, so the game must not end before this
    // method is through.
    board_->ending.onGameEnd = [this] {
        closeMenu();
        boosters_.stopTargeting();
        levelEnd_->decide();
    };
    levelEnd_.emplace(shell_, *board_, level, params_.onstart);
    levelEnd_->afterOffer = [this] { boosters_.updateAll(); };
    showTutorial(*board_, help_[name]);
}

void GameplayScene::removeLevel() {
    // levelEnd_ was built on the board, so it goes before the board does.
    levelEnd_.reset();
    board_.kill();
    foreground_.clear();
    tasks_.clean();
}

void GameplayScene::startLevel() {
    hero_->visible = true;
    board_->playHero("Game_in");
    ui_.audio.playGameplayMusic({.rewind = true});
    board_->start(params_.bonuses);
}

// It is not the player's fault, so neither the heart nor the win streak is lost.
void GameplayScene::refuseLevel() {
    // No goals intro is made for a refused level, so the dim that it would have been given is
    // removed here.
    introDim_.kill();
    shell_.data.reward({{"heart", 1}});
    shell_.data.misc().set(ulocal::power_bar_status, 0);
    shell_.data.save();
    shell_.topUI.openPage("home", HomeParams{.callhome = true});
}

// The menu.

void GameplayScene::openMenu() {
    // Without a board, after the end of the game, or while a menu is open, the press does nothing.
    if (!board_ || board_->ending.isGameOver() || menu_) return;
    menu_ = foreground_.add<LevelMenu>(shell_);
}

void GameplayScene::closeMenu() const {
    // The player may have closed the menu already, or never opened it, when the game ends.
    if (menu_) menu_->close();
}

void GameplayScene::addRestartControl() {
    developerGroup_ = ui_.createGroup(hud_, {.x = 0.9f * ui_.SS.x, .y = 275});
    auto& square = developerGroup_->add<Rectangle>(Vec2{90, 90});
    square.fill = Color::bytes(128, 128, 128);
    ui_.createText(*developerGroup_, {.text = "Restart", .y = -14});
    ui_.createText(*developerGroup_, {.text = fmt::format("{} : {}", params_.level.loc, params_.level.i), .y = 16});

    square.onTouch = [this](const TouchEvent& event) {
        if (event.phase != TouchPhase::began) return true;
        // Targeting and timed work are stopped before the board goes. The hero and the booster
        // buttons are kept, since only didHide removes them, and buildLevel connects them to the
        // new board.
        willHide();
        removeLevel();
        buildLevel();
        // Starts without the goals intro and without passing the chosen bonuses.
        if (board_) board_->start();
        return true;
    };
}

}  // namespace tilepop
