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

/// A hero as the screens need it.
struct Hero {
    std::string name;
    int id = 1;
    std::string power;  ///< The id of its booster.
    int l = 1;          ///< The level from which it can be chosen.
    int total = 1;      ///< How many heroes there are.
};

struct ShopRequest {
    int minimumGold = 0;  ///< Only packs with at least this much are offered.
    Callback onclose;
    Callback onbuy;
};

/// What the windows need of things that stand above them. `App` ties these; a window does without one that is not tied.
struct ShellLinks {
    /// Also asks for a rewarded video when none is ready.
    std::function<bool()> videoLoaded;
    Callback showVideo;
    std::function<void(const ShopRequest&)> showShop;
    /// The social panels, drawn into a group that stands at the origin of the screen.
    std::function<void(Group& parent, const LevelRecord&)> levelPanel;
    std::function<void(Group& parent, const LevelRecord&, bool won, int score)> levelRate;
};

/// Everything that a page, a window or a level works with.
class Shell : public Owner {
public:
    /// Builds the menu shell around the scenes.
    Shell(Ui& toolkit, Data& hub, Purchase& sales, Catalogues constants, bool developer = false);

    Engine& engine;
    Ui& ui;
    Data& data;
    Purchase& purchase;
    const Catalogues catalogues;
    /// The effects that bonuses and boosters share, for `Ui::skeletonObject`.
    const SkeletonAssetPtr globalSkeletonData;

    bool DEVELOPER;
    bool IGNORE_BOOSTER_BAR = false;
    bool DEV_OPT = false;  ///< A level has a control that restarts it.

    ShellLinks links;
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

private:
    Handle<Node> exitMessage_;
};

/// The folder and name of a hero's skeleton, at the scale it is drawn for.
SkeletonOptions heroSkeleton(const std::string& name);

}  // namespace tilepop
