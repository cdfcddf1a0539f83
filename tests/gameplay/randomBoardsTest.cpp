#include "boardFixture.hpp"
#include "bot/randomBoards.hpp"

namespace tilepop {
namespace {

using RandomBoards = BoardTest;

TEST_F(RandomBoards, StaySoundAndComeToAnEnd) {
    for (std::uint64_t seed = atoi(getenv("A")); seed <= (std::uint64_t)atoi(getenv("B")); ++seed) {
        const auto fault = bot::playRandomBoard(*this, seed);
        if (fault.empty()) continue;
        printf("seed %d: %s t=%d\n", (int)seed, fault.c_str(), (int)engine.time().count());
        if (getenv("V")) for (auto& r : rows()) puts(r.c_str());
    }
}

}  // namespace
}  // namespace tilepop
