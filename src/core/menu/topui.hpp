#pragma once

#include "core/menu/counters.hpp"
#include "core/menu/starChest.hpp"
#include "core/menu/tabs.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/scene/scene.hpp"
#include "utils/vo/voGroup.hpp"

namespace tilepop {

class Shell;
struct LevelRecord;

/// Where the two bars stand. On a tall screen they move in by half of the extra margin.
struct BarLines {
    explicit BarLines(const Ui& ui);

    float top;     ///< The upper edge of the top bar.
    float base;    ///< The line below which pages and windows place their content.
    float bottom;  ///< The lower edge of the bottom bar.
};

/// The menu shell, which holds every other display in layers: the episode's art, the scenes, the bars (`group`), the
/// effects (`egroup`), the touch blocker, and on top the windows and alerts that are made with it as their parent.
/// Above it all, beside it on the stage, lie the sparks of a star box that becomes full (`sparks`).
class TopUI : public Group {
public:
    const BarLines bars;
    /// Hidden until the first `show`. The update pump drives what lies in it.
    VoGroup& group;
    Group& egroup;
    /// It is made below the shell, which is not on the stage yet; whoever puts the shell there lifts it above.
    Group& sparks;
    TabBar& tabs;
    Counters& counters;
    StarChest& starChest;

    /// The dim layer that covers the change into a level.
    Handle<Node> fade;

    explicit TopUI(Shell& shell);

    /// Shows the page "scenes.<name>", sliding between tabs and cross-fading otherwise.
    void openPage(std::string_view name, SceneParams params = {});

    /// Draws the art of the current episode anew.
    void loadArt();
    void show(bool on = true);
    static void showComponent(bool on, Node& object) { object.visible = on; }
    void showArt(bool on = true);
    /// The bars come at once, and fade when they go.
    void showOver(bool on = true);

    /// Keeps touches from the pages and the bars, but not from the windows above them.
    void blockUI(bool on);
    bool isBlocked() const { return blockScreen_.visible; }

    /// Takes over a window's dim layer as `fade`, and makes it opaque.
    void keepFade(Node& dim);
    void removeFade();

    /// Shows the notice that the account is blocked, with the link to the support. True when it was shown before.
    bool blocked(const std::string& reason, const std::string& support);

    /// Flies the stars of a won level into the chest, and then sends `IncPowerEvent`. Input stays blocked until the
    /// home page has advanced.
    void addStars(int stars, const LevelRecord& level);

private:
    void listenToData();

    Shell& shell_;
    Node& blockScreen_;
    Handle<Group> art_;
    TweenId hiding_{};
    bool applicationblocked_ = false;
};

}  // namespace tilepop
