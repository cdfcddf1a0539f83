#include "monkey/monkey.hpp"

#include "core/shell.hpp"
#include "monkey/checkup.hpp"
#include "scenes/team/base.hpp"

#include <gmock/gmock.h>

namespace tilepop::monkey {
namespace {

class MonkeyWithSeed : public testing::TestWithParam<std::uint64_t> {};

TEST_P(MonkeyWithSeed, LeavesAGameThatComesRight) {
    EXPECT_EQ(run({.seed = GetParam(), .time = 180s}).fault, "");
}

INSTANTIATE_TEST_SUITE_P(Short, MonkeyWithSeed, testing::Range<std::uint64_t>(1, 5), testing::PrintToStringParamName{});

TEST(Monkey, RepeatsASeedExactly) {
    const auto fingerprint = [](std::uint64_t seed) { return run({.seed = seed, .time = 60s}).figures.fingerprint; };
    const std::uint64_t first = fingerprint(5);
    EXPECT_EQ(fingerprint(5), first);
    EXPECT_NE(fingerprint(6), first);
}

TEST(Checkup, NoticesWhatNeverComesRight) {
    const std::pair<const char*, void (*)(Shell&)> breakages[] = {
        {"blocker", [](Shell& shell) { shell.topUI.blockUI(true); }},
        {"spinner", [](Shell& shell) { VTeam{shell}.loading(shell.topUI, {}).start(); }},
        {"gold",
         [](Shell& shell) {
             shell.data.listen<Data::Updated>(shell, [&shell](const auto&) { shell.data.inc(udata::gold, 1); });
         }},
    };
    for (const auto& [word, breakIt] : breakages) {
        Dice dice{1};
        World world{{}, 1};
        Hands hands{world, dice};
        world.game().wait(5s);
        breakIt(world.shell());
        try {
            checkUp(world, hands);
            ADD_FAILURE() << word;
        } catch (const Fault& fault) {
            EXPECT_THAT(fault.what, testing::HasSubstr(word));
        }
    }
}

}  // namespace
}  // namespace tilepop::monkey
