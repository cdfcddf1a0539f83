#pragma once

#include "core/widgets/eventIcon.hpp"
#include "core/windows/simpleWnd.hpp"

namespace tilepop {

struct ChallengeWndOptions {
    std::string type = "star";  ///< The kind of the tournament.
    /// Makes the icon, in place of a plain `EventIcon`.
    std::function<EventIcon&(Group& parent, const EventIconOptions&)> event;
    std::string btext;  ///< By default the button says "close".
    std::string btype = "y";
    ButtonCallback onpress;  ///< After the button has closed the window.
};

/// The frame of a tournament's board: its icon, name and description above, and a button below.
class ChallengeWnd : public SimpleWnd {
public:
    VoGroup& info;
    EventIcon& event;
    Button& btn;

    ChallengeWnd(Shell& shell, const ChallengeWndOptions& options);
};

struct ChallengeLineOptions {
    std::string type = "star";  ///< What is collected.
    Number x = 0;
    Number y = 0;
    bool iam = false;  ///< It is the player's own row.
    /// Draws the emblem of the row's team at the origin of `parent`.
    std::function<void(Group& parent)> icon;
    Printable pos;
    std::string name;
    std::string team;
    std::optional<std::pair<std::string, int>> prize;  ///< A kind of good and its amount.
    int collected = 0;
};

/// One row of a leaderboard, 720 by 120.
class ChallengeLine : public VoGroup {
public:
    /// The width that each of the two names has.
    static constexpr float nameRoom = 198;

    Label& name;
    Label& team;

    ChallengeLine(Ui& ui, const ChallengeLineOptions& options);

private:
    void addPrize(Ui& ui, const std::string& kind, int amount, bool iam);
};

}  // namespace tilepop
