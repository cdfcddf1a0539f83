#pragma once

#include "scenes/team/tabPage.hpp"

namespace tilepop::team {

/// A tab that can list teams below its panel, each with a button that opens its card.
class TeamsPage : public TabPage {
public:
    using TabPage::TabPage;

protected:
    enum class Listing { top, found };

    /// Replaces the list. The team `own` stands out.
    void showTeams(Listing listing, const std::vector<TeamRecord>& teams, std::optional<Id> own);

private:
    void addRow(Group& row, Listing listing, const TeamRecord& team) const;

    Handle<Group> area_;
};

}  // namespace tilepop::team
