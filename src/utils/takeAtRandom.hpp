#pragma once

#include "engine/random.hpp"

#include <vector>

namespace tilepop {

/// Takes one item out of a list that is not empty.
template <class T>
T takeAtRandom(std::vector<T>& list, Random& random) {
    const auto place = list.begin() + random.range(0, static_cast<int>(list.size()) - 1);
    T item = std::move(*place);
    list.erase(place);
    return item;
}

}  // namespace tilepop
