#pragma once

#include "scenes/team/teamsPage.hpp"

namespace tilepop::team {

/// Finds teams by a part of their name.
class SearchPage final : public TeamsPage {
public:
    using TeamsPage::TeamsPage;

    void open() override;
    void endEditing() override { input_->cancel(); }

private:
    void search();
    void fill(const std::optional<TeamList>& found);
    void showHint();

    Label* status_ = nullptr;
    TextInput* input_ = nullptr;
};

}  // namespace tilepop::team
