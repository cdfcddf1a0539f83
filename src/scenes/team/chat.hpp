#pragma once

#include "scenes/team/pageTools.hpp"

namespace tilepop::team {

/// How long ago something was said: "now", or its two largest units.
std::string ageText(const Locales& LOC, EpochSeconds seconds);

/// The messages of a team, downwards from its origin.
class ChatLog final : public Group, private PageTools {
public:
    explicit ChatLog(Shell& shell) : PageTools{shell} {}

    /// Draws the chat anew; the answer is where it ends.
    float show(const TeamView& view);

private:
    /// The answer is its height.
    float addMessage(Group& box, const Message& message, bool own, NameLookup& names) const;
};

/// Opens the window in which a message is written. `send` gets it after the window has closed, unless it was given up.
void chatInput(Shell& shell, std::function<void(const std::string&)> send);

}  // namespace tilepop::team
