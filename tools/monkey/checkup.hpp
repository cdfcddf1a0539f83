#pragma once

#include "monkey/hands.hpp"

namespace tilepop::monkey {

/// Thrown when the game is found broken.
struct Fault {
    std::string what;
};

/// Ends all faults and sees whether the game comes right: nothing spins or blocks for ever, the home page can be
/// reached and takes input, and the balances agree with the server's. Throws `Fault` when it does not.
void checkUp(World& world, Hands& hands);

}  // namespace tilepop::monkey
