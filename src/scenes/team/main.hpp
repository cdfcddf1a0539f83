#pragma once

#include "engine/scene/scene.hpp"
#include "scenes/team/tabPage.hpp"

namespace tilepop::team {

/// The team page of the bottom bar: a strip of tabs over the page of the chosen one, which is built anew at every
/// visit. Without a login, or below the level that unlocks teams, it shows a notice instead.
class TeamScene final : public Scene, private PageTools {
public:
    explicit TeamScene(Shell& shell);

    void willShow(const SceneParams& params) override;
    void didShow(const SceneParams& /*params*/) override { activate(); }
    void willHide() override { deactivate(); }

private:
    struct TabButton {
        Tab tab;
        VoButton* button;
        Node* chosenLook;
        Node* otherLook;
        Node* label;
    };

    /// Where the page of a tab goes, and its room there.
    struct Area {
        Group& group;
        ContentFrame frame;
    };

    void activate();
    void deactivate();
    Area VS() const;

    void addTabButtons();
    Group& addNotice(const std::string& text);
    void connected(bool flag);
    void tab(Tab name, std::optional<Tab> alternative = {});
    void showChosen(Tab name);
    TabPage& addPage(Tab name);

    const umbo::Logger log_;
    CentredPage& page_;
    Group& strip_;
    Group& content_;
    Group& noConnection_;
    Group& minLevel_;
    std::vector<TabButton> buttons_;
    Handle<TabPage> current_;
    Tab tab_ = Tab::team;
    bool active_ = false;
};

}  // namespace tilepop::team
