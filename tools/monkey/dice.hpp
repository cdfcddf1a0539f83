#pragma once

#include "engine/random.hpp"

#include <initializer_list>

namespace tilepop::monkey {

/// The monkey's own random numbers; the game has its own.
class Dice : public Random {
public:
    using Random::Random;

    bool chance(double share) { return fraction() < share; }
    std::uint64_t seed() { return static_cast<std::uint64_t>(range(1, 1'000'000'000)); }

    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return pick(choices);
    }
};

}  // namespace tilepop::monkey
