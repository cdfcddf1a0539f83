#pragma once

#include "engine/display/group.hpp"

namespace tilepop {

class Ui;

struct HintOptions {
    Vec2 position;
    /// A booster to show beside the text: its id for a tutorial, the skin of its animation for a booster's hint.
    std::string b;
    /// By default the booster's name, if there is a booster.
    std::optional<std::string> title;
    std::string description = "no description";
};

/// The plate that explains a tutorial step.
Group& createTutorialWindow(Ui& ui, Group& parent, const HintOptions& options);
/// The plate that explains a booster while it is being aimed.
Group& createPowerupWindow(Ui& ui, Group& parent, const HintOptions& options);

}  // namespace tilepop
