#pragma once

#include "utils/ui/button.hpp"

namespace tilepop {

/// The big button of the home page.
class PlayButton : public Button {
public:
    PlayButton(Ui& ui, Vec2 at, Callback press);

    /// Names the level to play; without one it says that more are coming, and is disabled.
    void showLevel(std::optional<int> level);
    /// The same with a bang, whose sparks go into `particles`.
    void advanceTo(std::optional<int> level, Group& particles, Callback done);

private:
    Ui& ui_;
};

}  // namespace tilepop
