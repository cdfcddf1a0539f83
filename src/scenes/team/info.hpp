#pragma once

#include "scenes/team/sheet.hpp"

namespace tilepop::team {

/// The card of a team: what it is, the way in or out of it, its members, and for its owner the tools to run it.
class CardScene final : public Sheet {
public:
    using Sheet::Sheet;

private:
    void fill(const TeamView& view) override;
    void dismiss() override;

    void addStatistics(Group& plate, const TeamRecord& team) const;
    void addAction(Group& window, Relation relation, float buttonY);
    void fillRoster(ScrollView& roster, const TeamView& view);
    void addTool(ScrollView& roster, float rowY, const std::string& text, const char* caption, const char* type,
                 Callback open);
    void take(Step step);
};

}  // namespace tilepop::team
