#pragma once

#include "monkey/world.hpp"

namespace tilepop::monkey {

/// Other players on the server, who found teams, come and go, talk, help and compete.
class Neighbours {
public:
    Neighbours(World& world, Dice& dice);

    /// One of them does one thing. The server refuses much of it, which does no harm.
    void act();
    /// The player founds a team or joins one, as if on another device.
    void recruitPlayer();

private:
    void call(int neighbour, const std::string& method, umbo::Params params);

    World& world_;
    Dice& dice_;
};

}  // namespace tilepop::monkey
