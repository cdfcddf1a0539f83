// Two games on one save: the second asks before it reads a file, and taking over ends the first, after it has saved.

#include "app/app.hpp"
#include "bot/player.hpp"
#include "core/shell.hpp"
#include "drive/game.hpp"
#include "drive/level.hpp"
#include "temporaryFolder.hpp"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace tilepop {
namespace {

using testing::HasSubstr;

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

TEST(OneGame, OfTwoGamesThatTakeOverAtOnceOnePlaysAndTheOtherEnds) {
    const TemporaryFolder folder;
    auto first = std::make_unique<drive::Game>(drive::GameOptions{.dataFolder = folder.path()});
    ASSERT_TRUE(first->waitFor("Level 1"));
    std::array<std::unique_ptr<drive::Game>, 2> takers;
    for (auto& taker : takers) {
        taker = std::make_unique<drive::Game>(drive::GameOptions{.dataFolder = folder.path()});
        ASSERT_TRUE(taker->waitFor("Already playing", 3s));
        ASSERT_TRUE(taker->click("Play here"));
    }
    first->frames();
    ASSERT_TRUE(first->system.exitRequested);
    first.reset();

    // A game ends as its window closes, which lets go of the save.
    const auto playing = [&] {
        int left = 0;
        bool plays = false;
        for (auto& taker : takers) {
            if (taker && taker->system.exitRequested) taker.reset();
            if (!taker) continue;
            taker->frames();
            ++left;
            plays = plays || taker->sees("Level 1");
        }
        return left == 1 && plays;
    };
    int frames = 0;
    while (!playing()) ASSERT_LT(++frames, 600) << "no game plays, or both do";
    for (int frame = 0; frame < 60; ++frame) ASSERT_TRUE(playing());
}

/// The drive program in a process of its own, on a data folder, as the user nobody where this one may write any file.
class Program {
public:
    explicit Program(const std::string& folder, bool asNobody = false) {
        std::array<int, 2> input{};
        std::array<int, 2> output{};
        if (pipe2(input.data(), O_CLOEXEC) != 0 || pipe2(output.data(), O_CLOEXEC) != 0) {
            throw std::runtime_error{"no pipe"};
        }
        std::string program = TILEPOP_DRIVE_PROGRAM;
        std::string flag = "--data";
        std::string data = folder;
        std::array<char*, 4> arguments{program.data(), flag.data(), data.data(), nullptr};
        const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
        process_ = fork();
        if (process_ == 0) {
            // Only calls that are safe after a fork, until the program runs.
            constexpr id_t nobody = 65534;
            const bool dropped =
                !asNobody || (setgroups(0, nullptr) == 0 && setgid(nobody) == 0 && setuid(nobody) == 0);
            if (dropped && dup2(input[0], STDIN_FILENO) >= 0 && dup2(output[1], STDOUT_FILENO) >= 0 &&
                dup2(quiet, STDERR_FILENO) >= 0) {
                execve(arguments[0], arguments.data(), environ);
            }
            _exit(127);
        }
        for (const int end : {input[0], output[1], quiet}) close(end);
        input_ = input[1];
        output_ = output[0];
        if (process_ < 0) throw std::runtime_error{"no process"};
    }

    ~Program() {
        if (process_ > 0) kill(process_, SIGKILL);
        end();
    }

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// The answer to a command; empty once the program has gone.
    std::string say(const std::string& command) {
        const std::string line = command + "\n";
        if (write(input_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return {};
        std::string answer;
        for (char next = 0; read(output_, &next, 1) == 1 && next != '\n';) answer += next;
        return answer;
    }

    /// Closes its input, which ends it as a player who quits, and waits until it has gone.
    void end() {
        for (int* end : {&input_, &output_}) close(std::exchange(*end, -1));
        if (process_ > 0) waitpid(std::exchange(process_, 0), nullptr, 0);
    }

    pid_t id() const { return process_; }

private:
    pid_t process_ = 0;
    int input_ = -1;
    int output_ = -1;
};

TEST(OneGame, AKilledGameLeavesItsSaveFree) {
    const TemporaryFolder folder;
    Program holder{folder.path()};
    // Once it has answered, it holds the save.
    ASSERT_THAT(holder.say("wait 16"), HasSubstr(R"("ok":true)"));
    drive::Game asking{{.dataFolder = folder.path()}};
    EXPECT_TRUE(asking.waitFor("Already playing", 3s));

    kill(holder.id(), SIGKILL);
    holder.end();
    drive::Game next{{.dataFolder = folder.path()}};
    EXPECT_TRUE(next.waitFor("Level 1"));
    EXPECT_FALSE(next.sees("Already playing"));
}

TEST(OneGame, ALockFileThatTheHolderMayOnlyReadLocksAndIsTakenOver) {
    const TemporaryFolder folder;
    using std::filesystem::perms;
    // As a copy can leave it. The superuser could write it all the same, so the holder plays as another user then,
    // who may read the folder.
    std::filesystem::permissions(folder.path(), perms::owner_all | perms::group_read | perms::group_exec |
                                                    perms::others_read | perms::others_exec);
    const std::string lockFile = folder.path() + "/game.lock";
    std::ofstream{lockFile}.close();
    std::filesystem::permissions(lockFile, perms::owner_read | perms::group_read | perms::others_read);
    Program holder{folder.path(), geteuid() == 0};
    ASSERT_THAT(holder.say("wait 16"), HasSubstr(R"("ok":true)"));

    drive::Game asking{{.dataFolder = folder.path()}};
    EXPECT_TRUE(asking.waitFor("Already playing", 3s));
    ASSERT_TRUE(asking.click("Play here"));
    asking.wait(1s);
    EXPECT_THAT(holder.say("wait 16"), HasSubstr(R"("exited":true)"));
    EXPECT_FALSE(asking.sees("Level 1")) << "the second plays while the first has not ended";
    holder.end();
    EXPECT_TRUE(asking.waitFor("Level 1"));
}

TEST(OneGame, AGameThatCannotLockPlaysOnAndSaysSoOnce) {
    const TemporaryFolder place;
    // A file where the folder should be: nothing can be made there, not even by the superuser.
    const std::string folder = place.path() + "/data";
    std::ofstream{folder}.close();
    drive::Game game{{.dataFolder = folder}};
    ASSERT_TRUE(game.waitFor("Progress unguarded"));
    game.wait(2s);
    EXPECT_EQ(std::ranges::count(game.texts(), std::string{"Progress unguarded"}), 1);
    ASSERT_TRUE(game.click("OK"));
    EXPECT_TRUE(game.waitFor("Level 1"));
    EXPECT_FALSE(game.sees("Already playing"));
}

}  // namespace
}  // namespace tilepop
