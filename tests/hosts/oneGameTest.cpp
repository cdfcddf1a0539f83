// Two games on one save: the second asks before it reads a file, and taking over ends the first, after it has saved.

#include "app/app.hpp"
#include "bot/player.hpp"
#include "core/shell.hpp"
#include "drive/game.hpp"
#include "drive/level.hpp"
#include "temporaryFolder.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace tilepop {
namespace {

int starsEarned(drive::Game& game) {
    return game.app().shell().data.misc().value("starbox")["v"].integer().value_or(0);
}

TEST(OneGame, ASecondGameAsksAndTakesOverWithWhatTheFirstWon) {
    const TemporaryFolder folder;
    auto first = std::make_unique<drive::Game>(drive::GameOptions{.dataFolder = folder.path()});
    ASSERT_TRUE(first->waitFor("Level 1"));

    drive::Game second{{.dataFolder = folder.path()}};
    EXPECT_TRUE(second.waitFor("Already playing", 3s));
    EXPECT_THROW(second.app().shell(), std::logic_error);

    // Meanwhile the first wins a level, which the second has not read.
    ASSERT_TRUE(drive::enterLevel(*first));
    ASSERT_TRUE(drive::passIntro(*first));
    bot::Player{*first, *drive::boardOf(*first)}.play();
    ASSERT_TRUE(first->waitFor("Continue"));
    first->wait(2s);
    first->click("Continue");
    ASSERT_TRUE(first->waitFor("Level 2"));
    const int stars = starsEarned(*first);
    EXPECT_GT(stars, 0);

    ASSERT_TRUE(second.click("Play here"));
    second.wait(2s);
    EXPECT_FALSE(second.sees("Level 2")) << "the second plays while the first has not ended";
    first->frames();
    EXPECT_TRUE(first->system.exitRequested);
    first.reset();

    ASSERT_TRUE(second.waitFor("Level 2"));
    EXPECT_EQ(starsEarned(second), stars);
    EXPECT_FALSE(second.sees("Already playing"));
}

TEST(OneGame, AKilledGameLeavesItsSaveFree) {
    const TemporaryFolder folder;
    std::array<int, 2> input{};
    std::array<int, 2> output{};
    ASSERT_EQ(pipe(input.data()), 0);
    ASSERT_EQ(pipe(output.data()), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    for (const int end : {input[1], output[0]}) posix_spawn_file_actions_addclose(&actions, end);
    std::string program = TILEPOP_DRIVE_PROGRAM;
    std::string flag = "--data";
    std::string data = folder.path();
    std::array<char*, 4> arguments{program.data(), flag.data(), data.data(), nullptr};
    pid_t holder = 0;
    ASSERT_EQ(posix_spawn(&holder, arguments[0], &actions, nullptr, arguments.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(input[0]);
    close(output[1]);

    // Once it has answered, it holds the save.
    ASSERT_EQ(write(input[1], "wait 16\n", 8), 8);
    std::array<char, 64> answer{};
    ASSERT_GT(read(output[0], answer.data(), answer.size()), 0);
    drive::Game asking{{.dataFolder = folder.path()}};
    EXPECT_TRUE(asking.waitFor("Already playing", 3s));

    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    close(input[1]);
    close(output[0]);
    drive::Game next{{.dataFolder = folder.path()}};
    EXPECT_TRUE(next.waitFor("Level 1"));
    EXPECT_FALSE(next.sees("Already playing"));
}

}  // namespace
}  // namespace tilepop
