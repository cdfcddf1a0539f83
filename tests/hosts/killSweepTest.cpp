// The game's process is killed at every instant that matters, from a level's winning move to the home page and from
// each reward's draw to its arrival, and started again from its files: what it then holds must be what the whole run
// would have left, or what it held before the run, as the table says for that moment.

#include "hosts/native/curlHttp.hpp"
#include "server/server.hpp"
#include "temporaryFolder.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <thread>

namespace tilepop {
namespace {

using Json = nlohmann::json;
using Files = std::map<std::string, std::string>;

constexpr long startTime = 1'700'000'000;
/// After any run, and before the heart spent in it has come back: a restart finds the hearts that the run left.
constexpr long restartTime = startTime + 300;
constexpr const char* oneFrame = "wait 16";
constexpr int framesInAMinute = 3600;

/// The game's process on a documents folder, which answers a line of JSON to each command. Killed unless ended.
class Drive {
public:
    /// Offline without a server's address.
    Drive(const std::string& folder, long now, const std::string& server) {
        std::array<int, 2> input{};
        std::array<int, 2> output{};
        if (pipe2(input.data(), O_CLOEXEC) != 0 || pipe2(output.data(), O_CLOEXEC) != 0)
            throw std::runtime_error{"pipe"};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> words{TILEPOP_DRIVE_PROGRAM, "--data", folder, "--now", std::to_string(now)};
        if (!server.empty()) words.insert(words.end(), {"--server", server});
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        const int failure = posix_spawn(&process_, arguments[0], &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        close(output[1]);
        commands_ = fdopen(input[1], "w");
        answers_ = fdopen(output[0], "r");
        if (failure != 0) throw std::system_error{failure, std::generic_category(), TILEPOP_DRIVE_PROGRAM};
    }

    Drive(const Drive&) = delete;
    Drive& operator=(const Drive&) = delete;

    ~Drive() {
        if (process_ != 0) kill();
        if (commands_) std::fclose(commands_);
        std::fclose(answers_);
    }

    Json operator()(const std::string& command) {
        std::fputs((command + "\n").c_str(), commands_);
        std::fflush(commands_);
        char* line = nullptr;
        std::size_t size = 0;
        const ssize_t length = getline(&line, &size, answers_);
        const std::string answer = length > 0 ? std::string(line, static_cast<std::size_t>(length)) : "";
        std::free(line);  // NOLINT(cppcoreguidelines-no-malloc): getline allocates with malloc
        if (answer.empty()) throw std::runtime_error{"the game ended on \"" + command + "\""};
        return Json::parse(answer);
    }

    /// A visible text equal to `name`, or picture whose path ends in it.
    bool sees(const std::string& name) {
        Json screen = (*this)("screen");
        return std::ranges::any_of(screen["texts"], [&](const Json& text) { return text["text"] == name; }) ||
               std::ranges::any_of(screen["images"],
                                   [&](const Json& image) { return image["path"].get<std::string>().ends_with(name); });
    }

    /// As a phone does to a game in the background.
    void kill() {
        ::kill(process_, SIGKILL);
        reap();
    }

    /// Ends the input, on which the game suspends and ends as it does when it is closed.
    void end() {
        std::fclose(std::exchange(commands_, nullptr));
        reap();
    }

private:
    void reap() { waitpid(std::exchange(process_, 0), nullptr, 0); }

    pid_t process_ = 0;
    std::FILE* commands_ = nullptr;
    std::FILE* answers_ = nullptr;
};

Files filesIn(const std::string& folder) {
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator{folder}) {
        std::ifstream stream{entry.path()};
        files[entry.path().filename()] = {std::istreambuf_iterator<char>{stream}, {}};
    }
    return files;
}

void write(const std::string& folder, const Files& files) {
    for (const auto& [name, content] : files) std::ofstream{folder + "/" + name} << content;
}

/// What a player owns, as the save files hold it.
struct Ledger {
    int level = 0;
    int stars = 0;       ///< Earned in all.
    int starsTaken = 0;  ///< Of those, the ones that were in the star box when it was last emptied.
    int hearts = 0;
    int gold = 0;
    int power = 0;
    std::map<std::string, int> boosters;
    bool timeBoxOpen = false;  ///< It began to fill long before the run.

    bool operator==(const Ledger&) const = default;

    static Ledger read(const Files& files) {
        const auto document = [&files](const std::string& name) {
            const auto found = files.find(name + ".orv");
            return found == files.end() ? Json::object() : Json::parse(found->second);
        };
        const Json progress = document("udata");
        const auto counted = [&progress](const std::string& key, int fallback) {
            const Json::json_pointer set{"/set/" + key};
            const Json::json_pointer inc{"/inc/" + key};
            return (progress.contains(set) ? progress[set].get<int>() : fallback) +
                   (progress.contains(inc) ? progress[inc].get<int>() : 0);
        };
        const Json device = document("ulocal");
        const auto local = [&device](const char* path) {
            const Json::json_pointer pointer{path};
            return device.contains(pointer) ? device[pointer].get<long>() : 0L;
        };
        Ledger ledger{.level = counted("level", 1),
                      .stars = static_cast<int>(local("/starbox/v")),
                      .starsTaken = static_cast<int>(local("/starbox/x")),
                      .hearts = static_cast<int>(local("/hearts/v")),
                      .gold = counted("gold", 0),
                      .power = counted("power", 0),
                      .timeBoxOpen = local("/timebox/last") < startTime};
        const Json boosters = device.value(Json::json_pointer{"/powerups/values"}, Json::object());
        for (const auto& [kind, count] : boosters.items()) {
            if (count != 0) ledger.boosters[kind] = count;
        }
        return ledger;
    }
};

std::ostream& operator<<(std::ostream& stream, const Ledger& ledger) {
    return stream << fmt::format(
               "level {}, stars {} of which {} taken, hearts {}, gold {}, power {}, boosters {}, time box {}",
               ledger.level, ledger.stars, ledger.starsTaken, ledger.hearts, ledger.gold, ledger.power, ledger.boosters,
               ledger.timeBoxOpen ? "open" : "shut");
}

/// One command of a run, and where it left the game.
struct Step {
    std::string command;
    std::string moment;
    int stars = 0;  ///< In a level: its stars so far.
    Files files;
};

/// Plays a run and keeps each of its steps. A step is one command that moves the game on, mostly one frame.
class Run {
public:
    std::vector<Step> steps;

    Run(Drive& drive, std::string folder) : drive_{drive}, folder_{std::move(folder)} {}

    Json act(const std::string& command) {
        Json answer = drive_(command);
        EXPECT_TRUE(answer["ok"]) << command << ": " << answer.dump();
        const Json board = drive_("board");
        steps.push_back({command, moment_, board.value("stars", 0), filesIn(folder_)});
        return answer;
    }

    Json look(const std::string& command) { return drive_(command); }
    bool sees(const std::string& text) { return drive_.sees(text); }

    /// From the last step on.
    void now(const std::string& moment) { steps.back().moment = moment_ = moment; }
    /// From the next step on.
    void next(const std::string& moment) { moment_ = moment; }

    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) act(oneFrame);
    }

    /// Runs frames until the text shows, and then while a window comes to rest.
    void waitFor(const std::string& text) {
        for (int frame = 0; !sees(text); ++frame) {
            if (frame == framesInAMinute) throw std::runtime_error{"\"" + text + "\" does not show"};
            act(oneFrame);
        }
        frames(60);
    }

    /// Waits for it and taps it; that tap, with what follows, is in `moment` when there is one.
    void choose(const std::string& name, const std::string& moment = {}) {
        waitFor(name);
        if (!moment.empty()) next(moment);
        act("click " + name);
    }

private:
    Drive& drive_;
    std::string folder_;
    std::string moment_;
};

/// A cell of the largest group of cubes that a level's goals want, or, when `losing`, that they do not.
std::string pickGroup(const Json& board, bool losing) {
    std::map<std::pair<int, int>, int> colours;
    for (const Json& cell : board["cells"]) {
        if (cell.value("kind", "") == "basic" && cell["addons"].empty()) colours[{cell["x"], cell["y"]}] = cell["type"];
    }
    std::set<std::pair<int, int>> seen;
    std::tuple<bool, std::size_t, std::pair<int, int>> best{};
    for (const auto& [start, colour] : colours) {
        if (!seen.insert(start).second) continue;
        std::vector<std::pair<int, int>> group{start};
        for (std::size_t next = 0; next < group.size(); ++next) {
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const std::pair neighbour{group[next].first + dx, group[next].second + dy};
                const auto found = colours.find(neighbour);
                if (found != colours.end() && found->second == colour && seen.insert(neighbour).second) {
                    group.push_back(neighbour);
                }
            }
        }
        const bool wanted = board["goals"].value(fmt::format("1.{}", colour), 0) > 0;
        const std::tuple candidate{wanted != losing, group.size(), start};
        if (group.size() >= 2 && candidate > best) best = candidate;
    }
    const auto [x, y] = std::get<2>(best);
    return fmt::format("cell {} {}", x, y);
}

/// From the home page into the first level, whose goals want red and green cubes and whose first tap is taught.
void enterLevel(Run& run) {
    run.choose("Level 1");
    run.choose("Play", "playing");
    run.choose("Goals");
    run.frames(60);
    run.act("cell 4 3");
}

/// Makes moves until the level is over, one frame at a time while the board is busy.
void playLevel(Run& run, bool losing) {
    for (;;) {
        Json board = run.look("board");
        if (board["won"]) run.now("bonus time");
        if (board["over"]) return;
        run.act(board["blocked"] || board["waiting"] ? oneFrame : pickGroup(board, losing));
    }
}

void winLevel(Run& run) {
    enterLevel(run);
    playLevel(run, false);
    while (!run.sees("Continue")) {
        run.act(oneFrame);
        if (run.look("board")["won"]) run.now("bonus time");
    }
    run.now("result");
    run.frames(120);
    run.next("going home");
    run.act("click Continue");
    run.waitFor("Level 2");
    run.now("home");
    run.frames(120);
}

void loseLevel(Run& run) {
    enterLevel(run);
    playLevel(run, true);
    run.now("offers");
    run.choose("close-btn.png");
    run.choose("close-btn.png");
    run.waitFor("Level failed");
    run.now("result");
    run.choose("close-btn.png", "home");
    run.frames(180);
}

void claimStarBox(Run& run) {
    run.choose("CLAIM", "window");
    run.choose("Open", "opened");
    run.choose("Claim", "claimed");
    run.frames(300);
    run.now("landed");
    run.frames(60);
}

void spinTimeBox(Run& run) {
    run.choose("Claim!", "spinning");
    while (!run.sees("Claim")) {
        if (run.sees("Spin")) run.act("click Spin");
        run.frames(60);
    }
    run.choose("Claim", "claimed");
    run.frames(300);
    run.now("landed");
    run.frames(60);
}

void buyPack(Run& run) {
    run.choose("icon-shop.png");
    run.choose("buy-btn.png");
    while (!run.sees("It's yours.")) run.act(oneFrame);
    run.now("bought");
    run.frames(300);
}

void leaveLevel(Run& run) {
    enterLevel(run);
    run.choose("pause.png");
    run.choose("power.png");
    run.choose("Yes");
    run.waitFor("Your streak will end!");
    run.choose("Yes", "leaving");
    run.waitFor("Level 1");
    run.now("home");
    run.frames(120);
}

void watchVideo(Run& run) {
    run.choose("Level 1");
    run.choose("Play", "offer");
    run.choose("video.png", "watched");
    run.waitFor("Select boosters");
    run.now("boosters");
}

/// An achievement whose tier the server grants as a chest.
void openAchievementChest(Run& run) {
    run.choose("icon-achieves.png");
    run.choose("Open", "claiming");
    run.choose("Open", "opened");
    run.choose("Claim", "claimed");
    run.frames(300);
    run.now("landed");
    run.frames(60);
}

/// From the level's window, the second of its boosters, of which the player has none, with gold.
void buyBooster(Run& run) {
    run.choose("Level 1");
    run.waitFor("Select boosters");
    std::vector<std::pair<int, int>> pluses;
    const Json screen = run.look("screen");
    for (const Json& image : screen["images"]) {
        if (image["path"].get<std::string>().ends_with("marker-plus.png")) pluses.emplace_back(image["x"], image["y"]);
    }
    std::ranges::sort(pluses);
    if (pluses.size() != 3) throw std::runtime_error{"the level's window has no three boosters to buy"};
    run.next("offer");
    run.act(fmt::format("tap {} {}", pluses[1].first, pluses[1].second));
    run.choose("130", "bought");
    run.frames(60);
    run.choose("close-btn.png", "home");
    run.frames(120);
}

/// Full hearts for gold, from none.
void refillHearts(Run& run) {
    run.choose("Level 1");
    run.choose("Play", "offer");
    run.choose("120", "refilled");
    run.waitFor("Select boosters");
    run.now("boosters");
}

/// Five moves for gold when they have run out; the game ends in the level.
void buyMoves(Run& run) {
    enterLevel(run);
    playLevel(run, true);
    run.now("offers");
    run.choose("100", "more moves");
    run.frames(120);
}

/// The packaged configuration, as the game keeps it, after `change`.
std::string packagedConfig(const std::function<void(Json&)>& change) {
    std::ifstream stream{TILEPOP_SOURCE_DIR "/streamingAssets/config.json"};
    Json config = Json::parse(stream);
    change(config);
    return Json{{"config", {{"v", 1}, {"data", config}}}}.dump();
}

/// With the win streak from the first level on.
std::string streakFromTheStart() {
    return packagedConfig([](Json& config) { config["game"]["powerbar"]["l"] = 0; });
}

/// With chests that hold the same goods at every draw, so that one drawn after a restart is the one the run drew.
std::string certainChests() {
    return packagedConfig([](Json& config) {
        for (auto& [id, chest] : config["chest"].items()) chest = {{"gold", 60}, {"powerups", {{"b1", 1}}}};
    });
}

struct Scenario {
    std::string name;
    std::function<void(Run&)> play;
    Files prepared;
    bool online = false;  ///< With a server of its own in each run.
    /// Calls to that server as the player, before the game starts: a method and its form.
    std::vector<std::pair<std::string, std::string>> calls;
};

constexpr const char* device = "simulator:sweep";

/// Logs in as the player's device and makes the calls.
void call(const std::string& server, const Scenario& scenario) {
    std::string token;
    const auto post = [&](const std::string& method, const std::string& form) {
        const std::string body = token.empty() ? form : form + "&token=" + token;
        const HttpResponse response = CurlHttp::fetch({HttpMethod::post, server + "/tilepop/" + method, body});
        const Json reply = Json::parse(response.body);
        if (reply.contains("error")) throw std::runtime_error{method + ": " + response.body};
        return reply;
    };
    token = post("connect", fmt::format("api=device&key={}", device))["token"];
    for (const auto& [method, form] : scenario.calls) post(method, form);
}

const std::vector<Scenario> scenarios{
    {"won", winLevel, {{"udata.orv", R"({"set": {"power": 2}})"}, {"config.orv", streakFromTheStart()}}},
    {"lost", loseLevel, {{"udata.orv", R"({"set": {"power": 2}})"}, {"config.orv", streakFromTheStart()}}},
    {"star box", claimStarBox, {{"ulocal.orv", R"({"starbox": {"v": 20, "x": 0}})"}}},
    {"time box", spinTimeBox, {{"ulocal.orv", fmt::format(R"({{"timebox": {{"last": {}}}}})", startTime - 86400)}}},
    {"purchase", buyPack, {}},
    {"left", leaveLevel, {{"udata.orv", R"({"set": {"power": 2}})"}, {"config.orv", streakFromTheStart()}}},
    {"won online", winLevel, {{"udata.orv", R"({"set": {"power": 2}})"}, {"config.orv", streakFromTheStart()}}, true},
    {"video",
     watchVideo,
     {{"ulocal.orv", fmt::format(R"({{"hearts": {{"v": 0, "last": {}}}}})", startTime)}, {"umbo.device", device}},
     true,
     {{"hearts", "inc=-5"}}},
    {"achievement",
     openAchievementChest,
     {{"ulocal.orv", R"({"achieves": {"stats": {"loc": 2}}})"}, {"config.orv", certainChests()}},
     true},
    {"booster", buyBooster, {{"umbo.device", device}}, true, {{"data", "gold=900"}}},
    {"refill",
     refillHearts,
     {{"ulocal.orv", fmt::format(R"({{"hearts": {{"v": 0, "last": {}}}}})", startTime)}, {"umbo.device", device}},
     true,
     {{"hearts", "inc=-5"}, {"data", "gold=900"}}},
    {"moves", buyMoves, {{"udata.orv", R"({"set": {"gold": 500}})"}}},
};

enum class Outcome {
    nothing,  ///< As before the run.
    spent,    ///< A level left in the middle or lost: its heart is gone, the streak ends.
    soFar,    ///< The whole run's, with the stars that the level had reached.
    whole,    ///< As the whole run left it.
    granted,  ///< As the whole run left it once the server has granted the claim, and else as before.
};

/// What a restart must find after a kill in each moment of each run; `quits` also tries two presses of the back key.
struct Row {
    std::string scenario;
    std::string moment;
    Outcome outcome;
    bool quits = false;
};

const std::vector<Row> table{
    {"won", "home page", Outcome::nothing},
    {"won", "playing", Outcome::spent},
    {"won", "bonus time", Outcome::soFar},
    {"won", "result", Outcome::whole},
    {"won", "going home", Outcome::whole},
    {"won", "home", Outcome::whole},
    {"lost", "home page", Outcome::nothing},
    {"lost", "playing", Outcome::spent},
    {"lost", "offers", Outcome::spent},
    {"lost", "result", Outcome::spent},
    {"lost", "home", Outcome::spent},
    {"star box", "home page", Outcome::nothing},
    {"star box", "window", Outcome::nothing, true},
    {"star box", "opened", Outcome::whole, true},
    {"star box", "claimed", Outcome::whole, true},
    {"star box", "landed", Outcome::whole},
    {"time box", "home page", Outcome::nothing},
    {"time box", "spinning", Outcome::whole, true},
    {"time box", "claimed", Outcome::whole, true},
    {"time box", "landed", Outcome::whole},
    {"purchase", "home page", Outcome::nothing},
    {"purchase", "bought", Outcome::whole},
    {"left", "home page", Outcome::nothing},
    {"left", "playing", Outcome::spent},
    {"left", "leaving", Outcome::spent},
    {"left", "home", Outcome::spent},
    {"won online", "home page", Outcome::nothing},
    {"won online", "playing", Outcome::spent},
    {"won online", "bonus time", Outcome::soFar},
    {"won online", "result", Outcome::whole},
    {"won online", "going home", Outcome::whole},
    {"won online", "home", Outcome::whole},
    {"video", "home page", Outcome::nothing},
    {"video", "offer", Outcome::nothing},
    {"video", "watched", Outcome::whole},
    {"video", "boosters", Outcome::whole},
    {"achievement", "home page", Outcome::nothing},
    {"achievement", "claiming", Outcome::granted, true},
    {"achievement", "opened", Outcome::whole, true},
    {"achievement", "claimed", Outcome::whole, true},
    {"achievement", "landed", Outcome::whole},
    {"booster", "home page", Outcome::nothing},
    {"booster", "offer", Outcome::nothing},
    {"booster", "bought", Outcome::whole},
    {"booster", "home", Outcome::whole},
    {"refill", "home page", Outcome::nothing},
    {"refill", "offer", Outcome::nothing},
    {"refill", "refilled", Outcome::whole},
    {"refill", "boosters", Outcome::whole},
    {"moves", "home page", Outcome::nothing},
    {"moves", "playing", Outcome::spent},
    {"moves", "offers", Outcome::spent},
    {"moves", "more moves", Outcome::whole},
};

const Row& rowOf(const std::string& scenario, const std::string& moment) {
    const auto found =
        std::ranges::find_if(table, [&](const Row& row) { return row.scenario == scenario && row.moment == moment; });
    if (found == table.end()) throw std::runtime_error{"the table lacks " + scenario + ", " + moment};
    return *found;
}

/// What the server holds of the player's levels: the one result that a run reports, and the values of the tournaments
/// entered, which add up with every report.
struct Heard {
    int results = 0;
    int stars = 0;
    int score = 0;
    int tournaments = 0;
    int claims = 0;  ///< Tiers of achievements.

    bool operator==(const Heard&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Heard& heard) {
    return stream << fmt::format("{} results, stars {}, score {}, tournaments {}, claims {}", heard.results,
                                 heard.stars, heard.score, heard.tournaments, heard.claims);
}

/// The game's documents folder on the files, and for a scenario online, a server of its own on loopback whose clock
/// stands still at the game's start.
class Place {
public:
    Place(const Scenario& scenario, const Files& files) {
        write(folder_.path(), files);
        if (!scenario.online) return;
        server_.emplace(server::Options{.data = serverData_.path(), .now = startTime});
        if (!scenario.calls.empty()) call(server_->address(), scenario);
    }

    const std::string& path() const { return folder_.path(); }
    std::string server() const { return server_ ? server_->address() : ""; }

    void setNow(long now) {
        if (server_) server_->setNow(now);
    }

    /// Ends the server, which keeps its database to itself while it runs, and reads it.
    Heard heard() {
        if (!server_) return {};
        server_.reset();
        sqlite3* database = nullptr;
        sqlite3_open_v2((serverData_.path() + "/tilepop.sqlite").c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
        const auto number = [database](const char* query) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(database, query, -1, &statement, nullptr);
            const int value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
            sqlite3_finalize(statement);
            return value;
        };
        const Heard heard{.results = number("SELECT count(*) FROM results WHERE score IS NOT NULL"),
                          .stars = number("SELECT coalesce(max(stars), 0) FROM results"),
                          .score = number("SELECT coalesce(max(score), 0) FROM results"),
                          .tournaments = number("SELECT coalesce(sum(value), 0) FROM entrants"),
                          .claims = number("SELECT coalesce(sum(tiers), 0) FROM claimedTiers")};
        sqlite3_close(database);
        return heard;
    }

private:
    TemporaryFolder folder_;
    TemporaryFolder serverData_;
    std::optional<server::Server> server_;
};

/// Starts the game on the files, lets it settle on the home page, closes it and reads what it kept.
Ledger restartedLedger(Place& place) {
    place.setNow(restartTime);
    Drive drive{place.path(), restartTime, place.server()};
    drive("wait 10000");
    drive.end();
    return Ledger::read(filesIn(place.path()));
}

struct Recording {
    std::vector<Step> steps;
    Ledger before;
    Ledger after;
    Heard heardBefore;
    Heard heardAfter;
};

Recording record(const Scenario& scenario) {
    Place place{scenario, scenario.prepared};
    Recording recording;
    {
        Drive drive{place.path(), startTime, place.server()};
        Run run{drive, place.path()};
        run.next("home page");
        run.act("wait 3000");
        scenario.play(run);
        drive.end();
        recording.steps = std::move(run.steps);
    }
    recording.after = restartedLedger(place);
    recording.heardAfter = place.heard();
    Place start{scenario, recording.steps.front().files};
    recording.before = restartedLedger(start);
    recording.heardBefore = start.heard();
    return recording;
}

/// The steps that stand for all: a kill leaves the files as they are, so within a stretch of steps that leave the same
/// files in the same moment with the same stars, every kill is alike. The first and the last of each stretch.
std::vector<std::size_t> instants(const std::vector<Step>& steps) {
    std::vector<std::size_t> chosen;
    const auto same = [](const Step& a, const Step& b) {
        return a.files == b.files && a.moment == b.moment && a.stars == b.stars;
    };
    for (std::size_t step = 0; step < steps.size(); ++step) {
        const bool first = step == 0 || !same(steps[step - 1], steps[step]);
        const bool last = step + 1 == steps.size() || !same(steps[step], steps[step + 1]);
        if (first || last) chosen.push_back(step);
    }
    return chosen;
}

Ledger expected(Outcome outcome, const Recording& recording, const Step& step) {
    Ledger ledger = outcome == Outcome::nothing || outcome == Outcome::spent ? recording.before : recording.after;
    if (outcome == Outcome::spent) {
        ledger.hearts -= 1;
        ledger.power = 0;
    }
    if (outcome == Outcome::soFar) ledger.stars = recording.before.stars + step.stars;
    return ledger;
}

/// What the server must have heard by the end of the restart. A report that the server answered and the game had not
/// yet noted when it was killed comes again: the tournaments may count a result twice, but no more.
bool heardRightly(Outcome outcome, const Recording& recording, const Step& step, const Heard& found) {
    if (found == Heard{}) return true;  // Offline.
    const Heard& before = recording.heardBefore;
    const Heard& after = recording.heardAfter;
    switch (outcome) {
        case Outcome::granted:
        case Outcome::nothing: return found == before;
        case Outcome::spent: return found.stars == 0 && found.tournaments == before.tournaments;
        case Outcome::soFar: return found.results == 1 && found.stars == step.stars;
        case Outcome::whole:
            return found.results == after.results && found.stars == after.stars && found.score == after.score &&
                   found.claims == after.claims &&
                   (found.tournaments == after.tournaments ||
                    found.tournaments == 2 * after.tournaments - before.tournaments);
    }
    return false;
}

/// The kills after which the tournaments counted a result twice.
std::atomic<int> countedTwice = 0;

/// Plays the run again up to the step, ends it there by a kill or by the back key, and restarts it. Empty when the
/// restart finds what the table says.
std::string interrupt(const Scenario& scenario, const Recording& recording, std::size_t at, bool quit) {
    const Step& step = recording.steps[at];
    const std::string where = fmt::format("{}, step {} ({}, after \"{}\"), {}: ", scenario.name, at, step.moment,
                                          step.command, quit ? "quit by the back key" : "killed");
    Place place{scenario, scenario.prepared};
    {
        Drive drive{place.path(), startTime, place.server()};
        for (std::size_t done = 0; done <= at; ++done) drive(recording.steps[done].command);
        if (filesIn(place.path()) != step.files) return where + "the run went another way";
        if (quit) {
            // A window that takes the key closes first; then the quit text shows, and the next press quits.
            constexpr int mostPresses = 4;
            for (int press = 0; press < mostPresses && !drive("key back").contains("exited"); ++press) drive(oneFrame);
            if (!drive(oneFrame).contains("exited")) return where + "the back key does not end the game";
            drive.end();
        } else {
            drive.kill();
        }
    }
    const Ledger found = restartedLedger(place);
    const Heard heard = place.heard();
    Outcome outcome = rowOf(scenario.name, step.moment).outcome;
    if (outcome == Outcome::granted) {
        outcome = heard.claims > recording.heardBefore.claims ? Outcome::whole : Outcome::nothing;
    }
    const Ledger wanted = expected(outcome, recording, step);
    const bool heardOnce = heard.tournaments == recording.heardAfter.tournaments;
    if (outcome == Outcome::whole && !heardOnce) ++countedTwice;
    if (found == wanted && heardRightly(outcome, recording, step, heard)) return "";
    std::ostringstream report;
    report << where << "\n    found  " << found << "\n    wanted " << wanted;
    if (scenario.online) {
        report << "\n    the server heard " << heard << ", after the whole run " << recording.heardAfter << ", before "
               << recording.heardBefore;
    }
    return report.str();
}

/// Runs the jobs on a few threads, since each mostly waits for its process, and fails for those that throw.
void runAll(const std::vector<std::function<void()>>& jobs) {
    constexpr int workers = 4;
    std::atomic<std::size_t> next = 0;
    std::vector<std::string> thrown(jobs.size());
    {
        std::vector<std::jthread> threads;
        for (int worker = 0; worker < workers; ++worker) {
            threads.emplace_back([&] {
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

TEST(KillSweep, WhatWasDecidedOrDrawnSurvivesAKillAtAnyInstantAndTheBackKey) {
#ifndef __OPTIMIZE__
    GTEST_SKIP() << "thousands of frames in a few hundred processes take too long unoptimised";
#endif
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<Recording> recordings(scenarios.size());
    std::vector<std::function<void()>> recordingJobs;
    for (std::size_t scenario = 0; scenario < scenarios.size(); ++scenario) {
        recordingJobs.emplace_back([&, scenario] { recordings[scenario] = record(scenarios[scenario]); });
    }
    runAll(recordingJobs);

    struct Interruption {
        std::size_t scenario;
        std::size_t step;
        bool quit;
    };
    std::vector<Interruption> interruptions;
    std::set<std::pair<std::string, std::string>> visited;
    for (std::size_t scenario = 0; scenario < scenarios.size(); ++scenario) {
        const Recording& recording = recordings[scenario];
        EXPECT_NE(recording.after, recording.before) << scenarios[scenario].name << " changes nothing";
        for (const std::size_t step : instants(recording.steps)) {
            const Row& row = rowOf(scenarios[scenario].name, recording.steps[step].moment);
            visited.emplace(row.scenario, row.moment);
            interruptions.push_back({scenario, step, false});
            if (row.quits) interruptions.push_back({scenario, step, true});
        }
    }
    for (const Row& row : table) EXPECT_TRUE(visited.contains({row.scenario, row.moment})) << row.moment;

    std::vector<std::string> faults(interruptions.size());
    std::vector<std::function<void()>> jobs;
    for (std::size_t job = 0; job < interruptions.size(); ++job) {
        jobs.emplace_back([&, job] {
            const Interruption& one = interruptions[job];
            faults[job] = interrupt(scenarios[one.scenario], recordings[one.scenario], one.step, one.quit);
        });
    }
    runAll(jobs);
    for (const std::string& fault : faults) {
        if (!fault.empty()) ADD_FAILURE() << fault;
    }
    RecordProperty("countedTwice", countedTwice);
}

}  // namespace
}  // namespace tilepop
