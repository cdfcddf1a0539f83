#pragma once

#include <sys/types.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

/// What the tests that run the game in a process of its own share: the process, its files, the server's rows, and the
/// kills inside a frame.
namespace tilepop {

namespace server {
class Server;
}

using Json = nlohmann::json;
using Files = std::map<std::string, std::string>;

/// The game's process on a documents folder, which answers a line of JSON to each command. Killed unless ended.
class Drive {
public:
    /// Offline without a server's address. `environment` is added to the process's own.
    Drive(const std::string& folder, long now, const std::string& server,
          const std::vector<std::string>& environment = {});

    Drive(const Drive&) = delete;
    Drive& operator=(const Drive&) = delete;
    ~Drive();

    /// Throws when the game has ended.
    Json operator()(const std::string& command);

    /// A visible text equal to `name`, or picture whose path ends in it.
    bool sees(const std::string& name);

    /// As a phone does to a game in the background.
    void kill();
    /// Kills without waiting for the end, from any thread.
    void killNow() const;

    /// Ends the input, on which the game suspends and ends as it does when it is closed.
    void end();

private:
    void reap();

    pid_t process_ = 0;
    std::FILE* commands_ = nullptr;
    std::FILE* answers_ = nullptr;
};

/// The environment in which the game's process kills itself right after its `rename`th save, which ends with a
/// rename; with 0 it only notes the name of each file that it saves in `noted`, a line each.
std::vector<std::string> killedAtRename(int rename, const std::string& noted = {});
/// The environment in which the game's process kills itself right after the first save that it makes while the file
/// `trigger` exists.
std::vector<std::string> killedAtSaveWhile(const std::string& trigger);

/// A cell of the largest group of cubes that a level's goals want, or, when `losing`, that they do not: a command.
std::string pickGroup(const Json& board, bool losing);

/// The packaged configuration, as the game keeps it, after `change`.
std::string packagedConfig(const std::function<void(Json&)>& change);

/// With chests that hold the same goods at every draw, so that one drawn after a restart is the one the run drew.
std::string certainChests();
/// With teams from the first level on.
std::string teamsOpen();
/// A start without the notes that the first starts show.
inline const std::string quietStart = R"({"team_alert": true, "rate_done": true})";

Files filesIn(const std::string& folder);
void write(const std::string& folder, const Files& files);
/// The lines of a file; none when there is none.
std::vector<std::string> linesOf(const std::string& file);

/// A player of a server's, logged in by a device of its own, who makes calls as the game would.
class Caller {
public:
    Caller(std::string server, const std::string& device);

    /// Throws on an error.
    Json operator()(const std::string& method, const std::string& form = {}) const;
    const std::string& uid() const { return uid_; }

private:
    std::string server_;
    std::string token_;
    std::string uid_;
};

/// The player, whom the server then knows first, joins a mate's team; each of the two asks for hearts, and the mate
/// helps the player.
void meetAMate(server::Server& server, const std::string& device);
/// When the tournament of stars that is open at `now` finishes.
long finishOfStars(long now);

/// Runs the jobs on a few threads, since each mostly waits for its process, and fails for those that throw.
void runAll(const std::vector<std::function<void()>>& jobs);

/// Each row that a query finds in a server's database, read after the server has ended, as one line of JSON.
std::vector<std::string> rowsOf(const std::string& database, const std::string& query);
/// The first column of the first row, or -1.
int numberOf(const std::string& database, const std::string& query);

}  // namespace tilepop
