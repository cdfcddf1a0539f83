/*
 * Joins two draws from the system's random device into one 64-bit seed.
 */
#include "hosts/common/steadyClock.hpp"

#include <random>

namespace tilepop {

std::uint64_t freshSeed() {
    std::random_device entropy;
    return std::uint64_t{entropy()} << 32 | entropy();
}

}  // namespace tilepop
