/*
 * Starts the game as a child process and talks to it over two pipes, one line of command out and
 * one line of JSON back, until it is killed or its input is closed. Helpers around that prepare
 * what the process starts from, such as its environment, configuration and save files, and choose
 * moves from the board it reports. Others act on the server directly, by posting calls as a player
 * or by querying its SQLite database. A last helper spreads such work over threads and reports
 * failures on the calling thread.
 */
#include "drive.hpp"

#include "hosts/native/curlHttp.hpp"
#include "server/api/schedule.hpp"
#include "server/server.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>
#include <thread>

namespace tilepop {

Drive::Drive(const std::string& folder, long now, const std::string& server,
             const std::vector<std::string>& environment) {
    std::array<int, 2> input{};
    std::array<int, 2> output{};
    // Close-on-exec keeps the pipe ends out of this child and of children that other threads spawn
    // meanwhile. A stray copy of the write end would keep the game's input open after end() closes
    // it. The copies that dup2 makes below do not carry the flag, so the child keeps its standard
    // streams.
    if (pipe2(input.data(), O_CLOEXEC) != 0 || pipe2(output.data(), O_CLOEXEC) != 0) {
        throw std::runtime_error{"pipe"};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> words{TILEPOP_DRIVE_PROGRAM, "--data", folder, "--now", std::to_string(now)};
    if (!server.empty()) words.insert(words.end(), {"--server", server});
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    // The pointers lead into the strings of words, so words must be complete before this loop and
    // outlive the spawn.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    std::vector<std::string> settings{environment};
    std::vector<char*> variables;
    variables.reserve(settings.size());
    for (std::string& setting : settings) variables.push_back(setting.data());
    for (char** variable = environ; *variable; ++variable) variables.push_back(*variable);
    variables.push_back(nullptr);
    const int failure = posix_spawn(&process_, arguments[0], &actions, nullptr, arguments.data(), variables.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent gives up the child's ends. If it kept output[1], the answers would never reach
    // their end after the game dies, and a waiting read would hang instead of failing.
    close(input[0]);
    close(output[1]);
    commands_ = fdopen(input[1], "w");
    answers_ = fdopen(output[0], "r");
    // posix_spawn returns its error number and does not report it through errno, so the exception
    // is built from the result.
    if (failure != 0) throw std::system_error{failure, std::generic_category(), TILEPOP_DRIVE_PROGRAM};
}

Drive::~Drive() {
    // A process_ of 0 means that the child has been waited for. Signalling it then would be wrong
    // twice over: kill with pid 0 reaches the caller's whole process group.
    if (process_ != 0) kill();
    if (commands_) std::fclose(commands_);
    std::fclose(answers_);
}

Json Drive::operator()(const std::string& command) {
    std::fputs((command + "\n").c_str(), commands_);
    // The stream is buffered: without the flush the command could stay here while both sides wait
    // for each other.
    std::fflush(commands_);
    char* line = nullptr;
    std::size_t size = 0;
    const ssize_t length = getline(&line, &size, answers_);
    // getline gives -1 at the end of the stream, which becomes an empty answer. A real answer
    // holds at least its newline.
    const std::string answer = length > 0 ? std::string(line, static_cast<std::size_t>(length)) : "";
    std::free(line);  // NOLINT(cppcoreguidelines-no-malloc): getline allocates with malloc
    if (answer.empty()) throw std::runtime_error{"the game ended on \"" + command + "\""};
    return Json::parse(answer);
}

bool Drive::sees(const std::string& name) {
    Json screen = (*this)("screen");
    // Texts must match in full and pictures only by suffix, so "pause.png" finds a picture in
    // whatever folder it lies.
    return std::ranges::any_of(screen["texts"], [&](const Json& text) { return text["text"] == name; }) ||
           std::ranges::any_of(screen["images"],
                               [&](const Json& image) { return image["path"].get<std::string>().ends_with(name); });
}

void Drive::kill() {
    killNow();
    reap();
}

// Leaves process_ set, so reap() must still follow, through kill(), end() or the destructor. A
// thread blocked on an answer then reads the end of the stream and throws.
void Drive::killNow() const {
    ::kill(process_, SIGKILL);
}

void Drive::end() {
    // The exchange leaves null behind, so that the destructor does not close the stream a second
    // time.
    std::fclose(std::exchange(commands_, nullptr));
    reap();
}

void Drive::reap() {
    waitpid(std::exchange(process_, 0), nullptr, 0);
}

std::vector<std::string> killedAtRename(int rename, const std::string& noted) {
    std::vector<std::string> environment{"LD_PRELOAD=" TILEPOP_KILL_AT_RENAME};
    if (rename > 0) environment.push_back(fmt::format("TILEPOP_KILL_AT_RENAME={}", rename));
    if (!noted.empty()) environment.push_back("TILEPOP_RENAMES=" + noted);
    return environment;
}

std::vector<std::string> killedAtSaveWhile(const std::string& trigger) {
    return {"LD_PRELOAD=" TILEPOP_KILL_AT_RENAME, "TILEPOP_KILL_WHEN=" + trigger};
}

std::string packagedConfig(const std::function<void(Json&)>& change) {
    std::ifstream stream{TILEPOP_SOURCE_DIR "/streamingAssets/config.json"};
    Json config = Json::parse(stream);
    change(config);
    // The result has the form {"config": {"v": 1, "data": ...}}, with the changed configuration
    // under data.
    return Json{{"config", {{"v", 1}, {"data", config}}}}.dump();
}

std::string pickGroup(const Json& board, bool losing) {
    std::map<std::pair<int, int>, int> colours;
    for (const Json& cell : board["cells"]) {
        // Cells of another kind or with addons stay out of the map, so they neither join a group
        // nor connect two.
        if (cell.value("kind", "") == "basic" && cell["addons"].empty()) colours[{cell["x"], cell["y"]}] = cell["type"];
    }
    std::set<std::pair<int, int>> seen;
    // Tuples compare from left to right: first whether the group is of the desired sort, then its
    // size, then its starting cell. When not losing, a wanted group of 2 beats an unwanted one of
    // 7. If no group has two cells, this initial value stands and the command is "cell 0 0".
    std::tuple<bool, std::size_t, std::pair<int, int>> best{};
    for (const auto& [start, colour] : colours) {
        if (!seen.insert(start).second) continue;
        std::vector<std::pair<int, int>> group{start};
        // The group is its own queue: cells appended below are visited in turn, until no neighbour
        // is new. The index stays valid when push_back moves the elements, as an iterator would
        // not.
        for (std::size_t next = 0; next < group.size(); ++next) {
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const std::pair neighbour{group[next].first + dx, group[next].second + dy};
                const auto found = colours.find(neighbour);
                // The insertion comes last, so a neighbour of another colour is not marked as seen
                // and can still start its own group.
                if (found != colours.end() && found->second == colour && seen.insert(neighbour).second) {
                    group.push_back(neighbour);
                }
            }
        }
        // A goal that is absent or down to 0 does not count as wanted.
        const bool wanted = board["goals"].value(fmt::format("1.{}", colour), 0) > 0;
        const std::tuple candidate{wanted != losing, group.size(), start};
        if (group.size() >= 2 && candidate > best) best = candidate;
    }
    const auto [x, y] = std::get<2>(best);
    return fmt::format("cell {} {}", x, y);
}

std::string certainChests() {
    return packagedConfig([](Json& config) {
        for (const auto& [id, chest] : config["chest"].items()) chest = {{"gold", 60}, {"powerups", {{"b1", 1}}}};
    });
}

std::string teamsOpen() {
    return packagedConfig([](Json& config) { config["team"]["level"] = 0; });
}

Files filesIn(const std::string& folder) {
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator{folder}) {
        std::ifstream stream{entry.path()};
        // Stream buffer iterators skip no whitespace, so the content is kept whole.
        files[entry.path().filename()] = {std::istreambuf_iterator<char>{stream}, {}};
    }
    return files;
}

void write(const std::string& folder, const Files& files) {
    // Replaces files of the same names and leaves others in the folder alone. The folder must
    // exist.
    for (const auto& [name, content] : files) std::ofstream{std::string{folder}.append("/").append(name)} << content;
}

std::vector<std::string> linesOf(const std::string& file) {
    std::vector<std::string> lines;
    std::ifstream stream{file};
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

Caller::Caller(std::string server, const std::string& device) : server_{std::move(server)} {
    // token_ is still empty here, so this first call goes out without one; each later call carries
    // the token it brings.
    const Json login = (*this)("connect", "api=device&key=" + device);
    token_ = login["token"];
    // A numeric uid is dumped as text, 7 as "7". Dumping a string would add quotes to it.
    uid_ = login["uid"].is_string() ? login["uid"].get<std::string>() : login["uid"].dump();
}

Json Caller::operator()(const std::string& method, const std::string& form) const {
    std::string body = form;
    // The form "level=25" becomes "level=25&token=..." and an empty one "token=...". Nothing is
    // encoded here, so callers pass forms that are ready to send.
    if (!token_.empty()) body += (body.empty() ? "token=" : "&token=") + token_;
    const HttpResponse response = CurlHttp::fetch({HttpMethod::post, server_ + "/tilepop/" + method, body});
    Json reply = Json::parse(response.body);
    // Failure is told by an error key in the reply, not by the HTTP status.
    if (reply.contains("error")) throw std::runtime_error{method + ": " + response.body};
    return reply;
}

void meetAMate(server::Server& server, const std::string& device) {
    const Caller me{server.address(), device};
    const Caller mate{server.address(), "simulator:mate"};
    // Both players get level 25 before the team calls; the player goes back to level 1 only after
    // joining. The join names team 1 outright, so it counts on the mate's team having that number.
    for (const Caller* player : {&me, &mate}) (*player)("data", "level=25");
    mate("teamCreate", "name=Cats&picture=pic-1&level=1");
    me("teamJoin", "team=1");
    me("devReset", "level=1");
    me("hearts", "inc=-3");
    me("teamHelp", "ask=1");
    mate("teamHelp", "send=" + me.uid());
    mate("teamHelp", "ask=1");
}

long finishOfStars(long now) {
    for (const server::Tournament& tournament : server::tournamentsAt(now)) {
        if (tournament.type == "star" && tournament.isOpen(now)) return tournament.finish;
    }
    throw std::logic_error{"no tournament of stars is open"};
}

std::vector<std::string> rowsOf(const std::string& database, const std::string& query) {
    sqlite3* opened = nullptr;
    sqlite3_open_v2(database.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(opened, query.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        // The message is copied before the close, because its memory belongs to the connection.
        const std::string error = sqlite3_errmsg(opened);
        sqlite3_close(opened);
        throw std::runtime_error{query + ": " + error};
    }
    std::vector<std::string> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        Json row = Json::array();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // The type is asked before the value is read, since reading a column as text may
            // convert it. Integers keep 64 bits, and what is neither integer nor null becomes a
            // string, so a real 1.5 is "1.5".
            switch (sqlite3_column_type(statement, column)) {
                case SQLITE_INTEGER: row.push_back(sqlite3_column_int64(statement, column)); break;
                case SQLITE_NULL: row.push_back(nullptr); break;
                default: row.push_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
            }
        }
        rows.push_back(row.dump());
    }
    sqlite3_finalize(statement);
    sqlite3_close(opened);
    return rows;
}

int numberOf(const std::string& database, const std::string& query) {
    const std::vector<std::string> rows = rowsOf(database, query);
    if (rows.empty()) return -1;
    const Json first = Json::parse(rows.front())[0];
    // Text gives -1 even when it looks like a number, and so do null and reals, which rowsOf turns
    // into strings.
    return first.is_number() ? first.get<int>() : -1;
}

/// Runs the jobs on a few threads, since each mostly waits for its process, and fails for those that throw.
void runAll(const std::vector<std::function<void()>>& jobs) {
    constexpr int workers = 4;
    std::atomic<std::size_t> next = 0;
    // One slot for each job, made before the threads start, lets workers store errors without a
    // lock.
    std::vector<std::string> thrown(jobs.size());
    {
        // The inner scope ends by joining the threads, so thrown is complete when it is read
        // below.
        std::vector<std::jthread> threads;
        threads.reserve(workers);
        for (int worker = 0; worker < workers; ++worker) {
            threads.emplace_back([&] {
                // The atomic increment gives each index to one worker: with 6 jobs, the first four
                // go out at once and whoever finishes first takes job 4. The try lies inside the
                // loop, so an exception ends its own job and the worker goes on.
                for (std::size_t job = next++; job < jobs.size(); job = next++) try {
                        jobs[job]();
                    } catch (const std::exception& error) {
                        thrown[job] = error.what();
                    }
            });
        }
    }
    for (const std::string& error : thrown) EXPECT_EQ(error, "");
}

}  // namespace tilepop
