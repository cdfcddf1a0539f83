#pragma once

#include "monkey/world.hpp"

#include <map>

namespace tilepop::monkey {

/// All that a player can do with fingers and keys.
class Hands {
public:
    Hands(World& world, Dice& dice) : world_{world}, dice_{dice} {}

    /// Prefers one that it has seldom pressed.
    void pressControl();
    /// Two controls in one frame, or each under a finger of its own.
    void pressTwoControls();
    /// Anything that takes touches: a cell, a text field, the dim behind a window.
    void touchSomething();
    void tapAnywhere();
    void drag();
    /// A finger comes down, slides or lifts, and stays so while other things happen.
    void moveSpareFinger();
    void turnWheel();
    void pressBack();
    /// Into a text field, if there is one in reach.
    void type();
    /// Stays on the team page for some steps, which random presses would leave too soon to get anywhere.
    void attendToTeam();
    /// Presses what leads from the home page into a level, as far as it is offered.
    void headForLevel();
    /// Lets the bot make the moves of the level that is shown, for a while or to its end.
    void playWell();

private:
    drive::Game& game() const { return world_.game(); }
    Vec2 anywhere();
    Vec2 aimAt(bool (*wanted)(const Node&));

    World& world_;
    Dice& dice_;
    std::map<std::tuple<std::string, int, int>, int> timesAimedAt_;  // By scene and place.
};

}  // namespace tilepop::monkey
