#pragma once

#include "scenes/team/pageTools.hpp"

namespace tilepop {
class Button;
}

namespace tilepop::team {

/// What the lines of hearts need of the page that they are on.
struct HelpHost {
    /// The answers keep its requests up to date.
    TeamView& view;
    Spinner& loading;
    /// Lasts while answers may change the page. What they grant is credited even afterwards.
    const Owner& replies;
    Callback onHeartsFull;
    Callback onRequestOver;
};

/// The exchange of hearts: a line for each help that the player got, and one for each member who asks for some.
class HelpLines final : public Group, private PageTools {
public:
    HelpLines(Shell& shell, HelpHost host);

private:
    struct Look;

    void addReceived(const HelpRequest& request);
    void addAsking(float top, bool divided);
    Group& addLine(const Look& look, float lineY, NameLookup& names, Id player);
    void addButton(Group& line, const Look& look, std::function<void(Button&)> press) const;
    void addDone(Group& line, const Look& look) const;
    void showHearts(Group& line, std::size_t count) const;

    void claim(Button& button, Id sender);
    void claimed(Button& button, const std::optional<Outcome>& outcome);
    void send(Button& button, Member& member);
    void sent(Button& button, Member& member, const std::optional<Outcome>& outcome);

    HelpHost host_;
};

}  // namespace tilepop::team
