#pragma once

#include "engine/json.hpp"

namespace tilepop {
class Random;
}

namespace tilepop::monkey {

/// Cuts a text short, or overwrites a byte of it with one that no JSON may hold.
std::string damaged(std::string text, Random& random);

/// Takes out a value somewhere in `document`, or puts one of another type or an extreme size in its place.
void distort(Json& document, Random& random);

}  // namespace tilepop::monkey
