#pragma once

#include "data/challenge.hpp"
#include "utils/vo.hpp"

namespace tilepop {
class ChallengeLine;
class NameLookup;
class ScrollView;
class Shell;
}  // namespace tilepop

namespace tilepop::tour {

enum class Phase { running, finished };

/// The rows of a tournament between the panels of its window. While the player's own row is scrolled out of sight, a
/// copy of it is pinned to the edge that it left by.
class Leaderboard final : public VoGroup {
public:
    /// `onPull` runs when the list is pulled far down and let go.
    Leaderboard(Shell& shell, const TourBoard& board, Phase phase, Callback onPull = {});

private:
    struct Names;

    ChallengeLine& addRow(Group& parent, Vec2 at, const TourBoard& board, const TourBoard::Row& row, Names& names);
    void addPinned(Phase phase);
    void checkPinned();
    void pulled();

    Shell& shell_;
    Ui& ui_;
    const Callback onPull_;
    const float top_;
    const float bottom_;
    ScrollView* list_ = nullptr;
    Group* pinned_ = nullptr;
    Image* pinnedShade_ = nullptr;
    Node* ownRow_ = nullptr;
};

}  // namespace tilepop::tour
