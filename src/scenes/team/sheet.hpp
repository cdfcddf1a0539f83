#pragma once

#include "scenes/team/memberRow.hpp"
#include "scenes/team/overlay.hpp"

namespace tilepop::team {

/// An overlay that loads one team and shows it in a tall window. The window and its close button are there from the
/// start, so that a request that fails or waits never traps the player.
class Sheet : public Overlay {
public:
    explicit Sheet(Shell& shell);

    void willShow(const SceneParams& params) override;

protected:
    struct Question {
        std::string caption;
        std::string description;
    };

    /// Loads the team, and hands it to `fill`.
    void activate() override;
    virtual void fill(const TeamView& view) = 0;
    /// What the close button does.
    virtual void dismiss() = 0;

    /// Replaces the drawing by an empty window; its origin is the middle of the upper edge. By default it is as tall as
    /// the screen allows.
    Group& newWindow(std::optional<float> shortHeight = {});
    /// A list from `top` to the foot of a tall window, between two shades.
    ScrollView& addRoster(Group& window, float top);
    /// Adds a row for each player from `rowY` on, and has `equip` put buttons on all but the player's own.
    void addMembers(ScrollView& roster, float rowY, const TeamView& view, RowKind kind, int longestShown,
                    const std::function<void(Group& row, Id player)>& equip);

    void confirm(const Question& question, Callback then);
    /// Asks, sends the owner's command, and loads the team anew when it was carried out.
    void command(Command what, Id player, const Question& question);

    float tallHeight() const { return ui_.AS.height - 80; }

    OverlayParams params_;
    Group& drawing_;
    Spinner& loading_;
};

}  // namespace tilepop::team
