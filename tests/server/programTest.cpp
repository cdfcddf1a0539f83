/*
 * Checks how the server starts and ends. One test runs the real program as a child process and
 * kills it after each answer, so that what survives must already have been stored; the other
 * builds servers that have to refuse to start.
 */
#include "server/serverFixture.hpp"

#include <fmt/format.h>

#include <csignal>

namespace tilepop::server {
namespace {

/// `tilepop-server` as a process of its own, which ends without warning.
class DoomedProcess {
public:
    // The members are initialised in the order of their declaration, which the two reads rely on:
    // the shell prints its pid first, and exec lets the server keep that pid and print its address
    // next.
    explicit DoomedProcess(const std::string& arguments)
        : output_{popen(fmt::format("echo $$; exec '{}' {}", TILEPOP_SERVER_PROGRAM, arguments).c_str(), "r")},
          id_{std::stoi(readLine())},
          address_{readLine()} {}

    ~DoomedProcess() {
        // The kill has to come first, as pclose waits for the process to end.
        kill(id_, SIGKILL);
        pclose(output_);
    }

    const std::string& address() const { return address_; }

private:
    std::string readLine() {
        std::string line;
        for (int c = std::fgetc(output_); c != EOF && c != '\n'; c = std::fgetc(output_)) line += static_cast<char>(c);
        return line;
    }

    std::FILE* output_;
    pid_t id_;
    std::string address_;
};

using Program = ServerTest;

TEST_F(Program, WhatWasAnsweredSurvivesAKill) {
    server.reset();
    const std::string arguments = fmt::format("--port 0 --data '{}' --documents '{}'", data.path(), documents.path());
    // Each round adds 7 to the 100 at the start, and 114 requires the killed process's 107.
    for (const int gold : {107, 114}) {
        const DoomedProcess process{arguments};
        ASSERT_THAT(process.address(), testing::StartsWith("http://127.0.0.1:"));
        EXPECT_EQ(logIn(process.address(), "ann")("data", "gold=7")["gold"], gold);
    }
}

TEST_F(Program, ItDoesNotStartWithoutItsPortItsDatabaseOrItsRules) {
    EXPECT_ANY_THROW(Server({.documents = documents.path(), .port = server->port()}));
    // The fixture's own server still has this data folder open.
    EXPECT_ANY_THROW(Server({.data = data.path(), .documents = documents.path()}));
    EXPECT_ANY_THROW(Server({.documents = data.path()}));
}

}  // namespace
}  // namespace tilepop::server
