#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace tilepop {

/// A seeded generator with its own range mapping, so that one seed gives the same numbers on every host.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_{seed} {}

    /// From 0 up to but not including 1.
    double fraction();
    /// A whole number from `low` to `high`, both included; `low` when the range is empty.
    int range(int low, int high);
    float between(float low, float high) { return low + (high - low) * static_cast<float>(fraction()); }

    /// One item of a list that is not empty.
    template <class List>
    decltype(auto) pick(List&& list) {
        return *std::next(std::begin(list), range(0, static_cast<int>(std::size(list)) - 1));
    }

    template <class List>
    void shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[range(0, i)]);
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

}  // namespace tilepop
