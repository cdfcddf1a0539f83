#pragma once

#include "scenes/team/base.hpp"
#include "scenes/tour/tourButton.hpp"

namespace tilepop {

/// The event icons of the home page: on the left the gallery and the time box, on the right the player's tournaments.
/// The page's update pump drives their countdowns.
class EventColumns : public VoGroup {
public:
    /// Opens the board of a tournament in which the player is ranked.
    std::function<void(TourButton&)> onOpenBoard;

    explicit EventColumns(Shell& shell);

    /// Draws the left column anew and asks for the tournaments. With `autoOpen`, one that the player has just entered
    /// opens by itself. From the first call on, the columns also refresh when the server says so and after a login.
    void refresh(bool autoOpen = false);

private:
    void listen();
    void connected(bool flag);

    void fillL();
    void addGallery();
    void addTimeBox();
    void showTimeBox(EventIcon& icon, EpochSeconds now);
    void openTimeBox(EventIcon& icon);

    void receive(const TourPing& ping, bool autoOpen);
    bool playerIsIdle() const;
    std::optional<std::string> newlyEntered(const TourPing& ping) const;
    void fillR(const TourPing& ping, bool animate);
    void applyTourEntry(TourButton& button, const TourEntry& entry, bool animate);
    void applyBoard(const TourBoard& board);
    void openTourEvent(TourButton& button);

    Shell& shell_;
    Ui& ui_;
    VoGroup& geventsL_;
    VoGroup& geventsR_;
    Spinner& loading_;
    std::optional<EpochSeconds> next_;
    std::map<std::string, TourEntry> last_;
    bool started_ = false;
};

}  // namespace tilepop
