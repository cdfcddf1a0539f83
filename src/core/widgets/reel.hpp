#pragma once

#include "engine/display/group.hpp"
#include "engine/time.hpp"

namespace tilepop {

class Ui;

/// One reel of the slot machine: an endless strip of goods that stops on the one it was made for.
class Reel : public Group {
public:
    const std::string kind;
    const int amount;

    /// `number` counts from 1 at the left; each further reel turns longer.
    Reel(Ui& ui, int number, std::string prize, int prizeAmount);

    void spin(Callback onStop);
    /// Ends the whirr, which outlasts the stop until the marker is up.
    void silence();

private:
    void turnTo(float offset);

    Ui& ui_;
    const int number_;
    const int steps_;
    int recycled_ = 0;
    std::optional<int> channel_;
};

}  // namespace tilepop
