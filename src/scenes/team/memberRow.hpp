#pragma once

#include "scenes/team/pageTools.hpp"

namespace tilepop::team {

/// Whom a list of players is drawn for.
enum class RowKind {
    visitor,    ///< The card, for anyone but the team's owner.
    owner,      ///< The owner's lists of members: the card's `mrow`, and the manager.
    candidate,  ///< The owner's list of those who ask to join.
    wide,       ///< A list as wide as a tab.
};

/// A player in a list: rank, name, hearts sent and level. The kinds for the owner leave room for buttons at the ends.
class MemberRow final : public Group, private PageTools {
public:
    static constexpr float step = 74;
    /// How far from the middle those buttons stand.
    static constexpr float buttonX = 280;

    MemberRow(Shell& shell, RowKind kind, const Member& member, const TeamView& view, NameLookup& names);

private:
    struct Style;

    void addRank(const Style& style, int rank, bool own);
};

}  // namespace tilepop::team
