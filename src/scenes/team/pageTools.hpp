#pragma once

#include "core/shell.hpp"
#include "engine/widgets/scrollView.hpp"
#include "scenes/team/base.hpp"

namespace tilepop::team {

/// Anchors, for `align`.
inline constexpr Vec2 byLeft{0, 0.5f};
inline constexpr Vec2 byRight{1, 0.5f};
inline constexpr Vec2 byTop{0.5f, 0};
inline constexpr Vec2 byTopLeft{0, 0};
inline constexpr Vec2 byBottomLeft{0, 1};

inline constexpr Shadow dropShadow{0, 3, COLOR::shadow1};
/// Descriptions and messages wrap at this width.
inline constexpr float paragraphWidth = 620;

/// What every piece of the team pages works with, and the small things that several of them draw.
class PageTools {
protected:
    explicit PageTools(Shell& shell);
    ~PageTools() = default;

    /// A picture of the team atlas by its bare name.
    Image& addPicture(Group& parent, std::string_view name, Vec2 pos = {}) const;
    /// A button that is such a picture, and clicks.
    VoButton& addPictureButton(Group& parent, std::string_view name, Vec2 pos, Callback press) const;
    /// A quiet text beside or under the thing it explains.
    Label& addNote(Group& parent, const Printable& text, Vec2 pos, float room, Vec2 align = {0.5f, 0.5f}) const;
    /// A text that wraps, by its top left corner.
    Label& addParagraph(Group& parent, const std::string& text, Vec2 corner, float size) const;
    /// The shield with a level on it; the answer is the number.
    Label& addLevelBadge(Group& parent, int level, Vec2 pos = {}, float scale = 1) const;
    /// A team's emblem, a title and the number of members, around a line 100 below the top of `parent`.
    void addHeading(Group& parent, const TeamRecord& team, const std::string& title, float titleRoom,
                    const std::string& members) const;
    /// A vertical list between two heights, centred on the vertical axis of `parent`.
    ScrollView& addList(Group& parent, float width, float top, float bottom) const;
    /// Darkens a list towards the edge at `y`.
    enum class Edge { upper, lower };
    void addShade(Group& parent, Edge edge, float y, float width) const;

    /// "12/30".
    static std::string fraction(std::int64_t part, std::int64_t whole);

    Shell& shell_;
    Ui& ui_;
    const Vo vo_;
    const VTeam kit_;
    const Protocol server_;
};

}  // namespace tilepop::team
