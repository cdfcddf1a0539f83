#pragma once

#include "scenes/team/teamsPage.hpp"

namespace tilepop::team {

/// The best teams of the player's country, or of the world.
class TopPage final : public TeamsPage {
public:
    using TeamsPage::TeamsPage;

    void open() override;

private:
    struct Choice;

    void load(const Choice& chosen);
    void fill(const Choice& chosen, const std::optional<TeamList>& teams);
    /// The answer is its status line.
    Label& drawHeader(const Choice& chosen);
};

}  // namespace tilepop::team
