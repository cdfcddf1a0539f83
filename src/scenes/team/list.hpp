#pragma once

#include "scenes/team/teamsPage.hpp"

namespace tilepop::team {

class ChatLog;

/// The player's team with its chat and the exchange of hearts; for a player without one, teams to join.
class MyTeamPage final : public TeamsPage {
public:
    using TeamsPage::TeamsPage;

    void open() override;

private:
    void noteam();
    void fill();
    /// The answer is the room that the description takes.
    float drawHeader();
    void drawInfoLine(float lineY);
    void drawFeed(float top);
    void showChat();
    void compose();
    void say(const std::string& message);
    void addAskButton();
    void ask();
    void tellHeartsFull();

    TeamView view_;
    Handle<ScrollView> feed_;
    Handle<ChatLog> chat_;
    Handle<Group> help_;
    Handle<VoButton> ask_;
};

}  // namespace tilepop::team
