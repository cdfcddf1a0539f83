#pragma once

#include "scenes/team/sheet.hpp"

namespace tilepop::team {

/// A list of players on which the owner of a team decides. Closing it shows the current tab anew.
class OwnerPage : public Sheet {
public:
    using Sheet::Sheet;

protected:
    void dismiss() override;
    void showList(const std::string& title, const TeamView& view, RowKind kind,
                  const std::function<void(Group& row, Id player)>& equip);
};

/// The players who ask to join, to accept or decline.
class ReviewScene final : public OwnerPage {
public:
    using OwnerPage::OwnerPage;

private:
    void fill(const TeamView& view) override;
    void dismiss() override;
    void equip(Group& row, Id player, bool hasRoom);
};

/// The members, to remove. The card offers the same, so no control opens it.
class ManageScene final : public OwnerPage {
public:
    using OwnerPage::OwnerPage;

private:
    void fill(const TeamView& view) override;
};

}  // namespace tilepop::team
