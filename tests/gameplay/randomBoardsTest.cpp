/*
 * Plays one random board for each seed from 1 to 30 and prints the seed of any that fails.
 */
#include "boardFixture.hpp"
#include "bot/randomBoards.hpp"

namespace tilepop {
namespace {

using RandomBoards = BoardTest;

TEST_F(RandomBoards, StaySoundAndComeToAnEnd) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed)
        EXPECT_EQ(bot::playRandomBoard(*this, seed), "") << "seed " << seed;
}

}  // namespace
}  // namespace tilepop
