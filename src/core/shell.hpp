#pragma once

#include "core/cf.hpp"
#include "core/menu/shellEvents.hpp"
#include "core/menu/topui.hpp"
#include "core/widgets/powerBar.hpp"
#include "core/windows/window.hpp"
#include "data/data.hpp"
#include "utils/ui.hpp"

namespace tilepop {

class Purchase;
namespace umbo {
class Ads;
}

/// A hero as the screens need it.
struct Hero {
    std::string name;
    int id = 1;
    std::string power;  ///< The id of its booster.
    int l = 1;          ///< The level from which it can be chosen.
    int total = 1;      ///< How many heroes there are.
};

/// Everything that a page, a window or a level works with.
class Shell : public Owner {
public:
    /// Builds the menu shell around the scenes.
    Shell(Ui& toolkit, Data& hub, Purchase& sales, umbo::Ads& adGate, const Catalogues& constants,
          bool developer = false);

    Engine& engine;
    Ui& ui;
    Data& data;
    Purchase& purchase;
    umbo::Ads& ads;
    const Catalogues& catalogues;
    /// The effects that bonuses and boosters share, for `Ui::skeletonObject`.
    const SkeletonAssetPtr globalSkeletonData;

    bool DEVELOPER;
    bool IGNORE_BOOSTER_BAR = false;
    bool DEV_OPT = false;  ///< A level has a control that restarts it.

    /// Draws the social strip of a result window into a group at the origin of the screen. The strip belongs to the
    /// pages, which stand above the windows, so `App` hands it in.
    std::function<void(Group& parent, const LevelRecord&, bool won, int score)> levelRate;

    BackKeyStack backKey;
    PowerBar powerBar;
    TopUI& topUI;

    /// The current episode, at most the last that this build may show.
    int getEpisode() const;
    /// The caller saves.
    void setEpisode(int episode);

    /// By default the player's. An id that names none gives the first.
    Hero getHero(std::optional<int> id = {}) const;
    void setHero(int id) { data.hero(id); }
    /// Loads the hero's skeleton ahead of the window that shows it.
    void preloadGlobalIData(std::optional<int> id = {});

    int getCurrentLevel() const { return data.get(udata::level); }

    /// Every request to end the application: the first shows a message, and a second while that shows ends it.
    void confirmExit();
    /// Ends the game, once whatever it owes the player is credited: a flight that has not landed, a level on its way.
    void quit();

private:
    Handle<Node> exitMessage_;
};

/// The folder and name of a hero's skeleton, at the scale it is drawn for.
SkeletonOptions heroSkeleton(const std::string& name);

}  // namespace tilepop
