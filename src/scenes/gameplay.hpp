#pragma once

#include "core/gameplay/booster.hpp"
#include "core/gameplay/catalogue.hpp"
#include "core/gameplay/levelEnd.hpp"
#include "engine/scene/scene.hpp"
#include "scenes/gameParams.hpp"

namespace tilepop {

class GoalsIntro;
class LevelMenu;
class SkeletonObject;
class Tasks;

/// "scenes.gameplay": one level, shown with `GameParams`. The frame and the goals panel are made once; the board and
/// all else live for one visit. From the bottom it holds the episode's art, the `hud_` with the board at its back, and
/// the `foreground_` with the intro, the menu and the offers.
class GameplayScene final : public Scene {
public:
    explicit GameplayScene(Shell& shell);

    /// Null between visits, and for a level that could not be built.
    Board* board() const { return board_.get(); }
    void closeMenu() const;

    void willShow(const SceneParams& params) override;
    void didShow(const SceneParams& params) override;
    void willHide() override;
    void didHide() override;

private:
    void replaceBackground();
    void loadHero();
    void addBoosters();
    void buildLevel();
    void removeLevel();
    void startLevel();
    void refuseLevel();
    void openMenu();
    void addRestartControl();

    Shell& shell_;
    Ui& ui_;
    const Catalogue catalogue_;
    const JsonDocument help_;
    Group& hud_;
    Tasks& tasks_;
    Group& foreground_;
    Handle<Group> background_;

    GameParams params_;
    BoosterRow boosters_;
    Handle<Board> board_;
    std::optional<LevelEnd> levelEnd_;
    Handle<SkeletonObject> hero_;
    Handle<Image> introDim_;
    Handle<LevelMenu> menu_;
    Handle<Group> developerGroup_;
};

}  // namespace tilepop
