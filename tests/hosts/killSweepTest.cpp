// The game's process is killed at every instant that matters, from a level's winning move to the home page and from
// each reward's draw to its arrival, and started again from its files: what it then holds must be what the whole run
// would have left, or what it held before the run, as the table says for that moment.

#include "drive.hpp"
#include "plays.hpp"
#include "server/server.hpp"
#include "temporaryFolder.hpp"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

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

constexpr long startTime = 1'700'000'000;
/// After any run, and before the heart spent in it has come back: a restart finds the hearts that the run left.
constexpr long restartAfter = 300;
constexpr int framesInAMinute = 3600;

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
    int saves = 0;  ///< Made in the run so far.
};

/// Plays a run and keeps each of its steps. A step is one command that moves the game on, mostly one frame.
class Run {
public:
    std::vector<Step> steps;

    /// `saves` names the file that notes each save.
    Run(Drive& drive, std::string folder, std::string saves)
        : drive_{drive}, folder_{std::move(folder)}, saves_{std::move(saves)} {}

    Json act(const std::string& command) {
        Json answer = drive_(command);
        EXPECT_TRUE(answer["ok"]) << command << ": " << answer.dump();
        const Json board = drive_("board");
        steps.push_back(
            {command, moment_, board.value("stars", 0), filesIn(folder_), static_cast<int>(linesOf(saves_).size())});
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
    std::string saves_;
    std::string moment_;
};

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

/// With the win streak from the first level on.
std::string streakFromTheStart() {
    return packagedConfig([](Json& config) { config["game"]["powerbar"]["l"] = 0; });
}

struct Scenario {
    std::string name;
    std::function<void(Run&)> play;
    Files prepared;
    bool online = false;  ///< With a server of its own in each run.
    /// Readies that server before the game starts, through calls as its players and its clock.
    std::function<void(server::Server&)> prepare;
    long start = startTime;    ///< Where the game's clock and the server's stand at the start.
    bool atEachSave = online;  ///< Also killed right after each of its saves, inside the frames.
};

constexpr const char* device = "simulator:sweep";

const std::vector<Scenario> scenarios{
    {"won", winLevel<Run>, {{"udata.orv", R"({"set": {"power": 2}})"}, {"config.orv", streakFromTheStart()}}},
    {"lost", loseLevel, {{"udata.orv", R"({"set": {"power": 2}})"}, {"config.orv", streakFromTheStart()}}},
    {"star box", claimStarBox, {{"ulocal.orv", R"({"starbox": {"v": 20, "x": 0}})"}}},
    {"time box",
     spinTimeBox<Run>,
     {{"ulocal.orv", fmt::format(R"({{"timebox": {{"last": {}}}}})", startTime - 86400)}}},
    {"purchase", buyPack<Run>, {}},
    {"left", leaveLevel, {{"udata.orv", R"({"set": {"power": 2}})"}, {"config.orv", streakFromTheStart()}}},
    {"won online",
     winLevel<Run>,
     {{"udata.orv", R"({"set": {"power": 2}})"}, {"config.orv", streakFromTheStart()}},
     true},
    {"video",
     watchVideo,
     {{"ulocal.orv", fmt::format(R"({{"hearts": {{"v": 0, "last": {}}}}})", startTime)}, {"umbo.device", device}},
     true,
     [](server::Server& server) {
         Caller{server.address(), device}("hearts", "inc=-5");
     }},
    {"achievement",
     openAchievementChest<Run>,
     {{"ulocal.orv", R"({"achieves": {"stats": {"loc": 2}}})"}, {"config.orv", certainChests()}},
     true},
    {"prize",
     claimPrize<Run>,
     {{"config.orv", certainChests()}, {"ulocal.orv", quietStart}, {"umbo.device", device}},
     true,
     [](server::Server& server) {
         Caller{server.address(), device}("cData", "stats[star]=3");
     },
     finishOfStars(startTime) + 60},
    {"help claimed",
     claimHelp<Run>,
     {{"config.orv", teamsOpen()}, {"ulocal.orv", quietStart}, {"umbo.device", device}},
     true,
     [](server::Server& server) { meetAMate(server, device); }},
    {"help sent",
     sendHelp<Run>,
     {{"config.orv", teamsOpen()}, {"ulocal.orv", quietStart}, {"umbo.device", device}},
     true,
     [](server::Server& server) { meetAMate(server, device); }},
    {"booster",
     buyBooster,
     {{"umbo.device", device}},
     true,
     [](server::Server& server) {
         Caller{server.address(), device}("data", "gold=900");
     }},
    {"refill",
     refillHearts,
     {{"ulocal.orv", fmt::format(R"({{"hearts": {{"v": 0, "last": {}}}}})", startTime)}, {"umbo.device", device}},
     true,
     [](server::Server& server) {
         const Caller player{server.address(), device};
         player("hearts", "inc=-5");
         player("data", "gold=900");
     }},
    {"moves", buyMoves, {{"udata.orv", R"({"set": {"gold": 500}})"}}, false, {}, startTime, true},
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
    {"prize", "home page", Outcome::nothing},
    {"prize", "window", Outcome::nothing},
    {"prize", "claiming", Outcome::granted, true},
    {"prize", "opened", Outcome::whole, true},
    {"prize", "claimed", Outcome::whole},
    {"prize", "landed", Outcome::whole},
    {"help claimed", "home page", Outcome::nothing},
    {"help claimed", "team", Outcome::nothing},
    {"help claimed", "claiming", Outcome::granted},
    {"help claimed", "claimed", Outcome::whole},
    {"help sent", "home page", Outcome::nothing},
    {"help sent", "team", Outcome::nothing},
    {"help sent", "sending", Outcome::granted},
    {"help sent", "sent", Outcome::whole},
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
/// entered, which add up with every report; and of the rewards that it granted.
struct Heard {
    int results = 0;
    int stars = 0;
    int score = 0;
    int tournaments = 0;
    int claims = 0;  ///< Tiers of achievements.
    int prizes = 0;  ///< Of tournaments.
    int wins = 0;    ///< Of teams.
    int helps = 0;   ///< Sent by the player.
    int helped = 0;  ///< Helps that the player claimed.

    bool operator==(const Heard&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Heard& heard) {
    return stream << fmt::format(
               "{} results, stars {}, score {}, tournaments {}, claims {}, prizes {}, team wins {}, helps sent {}, "
               "claimed {}",
               heard.results, heard.stars, heard.score, heard.tournaments, heard.claims, heard.prizes, heard.wins,
               heard.helps, heard.helped);
}

/// The game's documents folder on the files, and for a scenario online, a server of its own on loopback whose clock
/// stands still at the game's start; and a file beside them that notes the game's saves.
class Place {
public:
    Place(const Scenario& scenario, const Files& files) : start_{scenario.start} {
        write(folder_.path(), files);
        if (!scenario.online) return;
        server_.emplace(server::Options{.data = serverData_.path(), .developer = true, .now = startTime});
        if (scenario.prepare) scenario.prepare(*server_);
        server_->setNow(start_);
    }

    const std::string& path() const { return folder_.path(); }
    std::string server() const { return server_ ? server_->address() : ""; }
    long start() const { return start_; }
    std::string saves() const { return notes_.path() + "/saves"; }

    void setNow(long now) {
        if (server_) server_->setNow(now);
    }

    /// Ends the server, which keeps its database to itself while it runs, and reads it. The player is the first
    /// player that it knew.
    Heard heard() {
        if (!server_) return {};
        server_.reset();
        const std::string database = serverData_.path() + "/tilepop.sqlite";
        const auto number = [&database](const char* query) { return numberOf(database, query); };
        return {.results = number("SELECT count(*) FROM results WHERE score IS NOT NULL AND player = 1"),
                .stars = number("SELECT coalesce(max(stars), 0) FROM results WHERE player = 1"),
                .score = number("SELECT coalesce(max(score), 0) FROM results WHERE player = 1"),
                .tournaments = number("SELECT coalesce(sum(value), 0) FROM entrants WHERE player = 1"),
                .claims = number("SELECT coalesce(sum(tiers), 0) FROM claimedTiers WHERE player = 1"),
                .prizes = number("SELECT coalesce(sum(claimed), 0) FROM entrants WHERE player = 1"),
                .wins = number("SELECT coalesce(sum(wins), 0) FROM teams"),
                .helps = number("SELECT coalesce(sum(helps), 0) FROM members WHERE player = 1"),
                // The server ends a request for hearts once its last help is claimed.
                .helped = number("SELECT count(*) FROM members WHERE player = 1 AND asked IS NULL")};
    }

private:
    long start_;
    TemporaryFolder folder_;
    TemporaryFolder serverData_;
    TemporaryFolder notes_;
    std::optional<server::Server> server_;
};

/// Starts the game on the files, lets it settle on the home page, closes it and reads what it kept.
Ledger restartedLedger(Place& place) {
    const long now = place.start() + restartAfter;
    place.setNow(now);
    Drive drive{place.path(), now, place.server()};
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
        Drive drive{place.path(), scenario.start, place.server(), killedAtRename(0, place.saves())};
        Run run{drive, place.path(), place.saves()};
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

/// What the server must have heard by the end of the restart: each report and each claim once, however often the
/// game sent it.
bool heardRightly(Outcome outcome, const Recording& recording, const Step& step, const Heard& found) {
    if (found == Heard{}) return true;  // Offline.
    const Heard& before = recording.heardBefore;
    switch (outcome) {
        case Outcome::granted:
        case Outcome::nothing: return found == before;
        case Outcome::spent: return found.stars == 0 && found.tournaments == before.tournaments;
        case Outcome::soFar: return found.results == 1 && found.stars == step.stars;
        case Outcome::whole: return found == recording.heardAfter;
    }
    return false;
}

/// An interruption: after a step, by a kill or by the back key; or by a kill right after a save, inside a step.
struct Interruption {
    std::size_t scenario;
    std::size_t step;
    bool quit = false;
    int save = 0;  ///< Counted from the run's start; 0 between steps.
};

/// Plays the run again up to the interruption and ends the game there. Empty unless it went otherwise.
std::string stop(Drive& drive, const Recording& recording, const Interruption& at, const std::string& folder) {
    for (std::size_t done = 0; done <= at.step; ++done) {
        try {
            drive(recording.steps[done].command);
        } catch (const std::runtime_error&) {
            return at.save > 0 && done == at.step ? "" : "the game ended too soon";
        }
    }
    if (at.save > 0) return "the game was not killed";
    if (filesIn(folder) != recording.steps[at.step].files) return "the run went another way";
    if (!at.quit) {
        drive.kill();
        return "";
    }
    // A window that takes the key closes first; then the quit text shows, and the next press quits.
    constexpr int mostPresses = 4;
    for (int press = 0; press < mostPresses && !drive("key back").contains("exited"); ++press) drive(oneFrame);
    if (!drive(oneFrame).contains("exited")) return "the back key does not end the game";
    drive.end();
    return "";
}

/// Plays the run again up to the interruption and restarts it. Empty when the restart finds what the table says for
/// the moment, or, after a kill inside a step, for the moment before the step or after it.
std::string interrupt(const Scenario& scenario, const Recording& recording, const Interruption& at) {
    const Step& step = recording.steps[at.step];
    const std::string how = at.save > 0 ? fmt::format("killed right after save {}", at.save)
                            : at.quit   ? "quit by the back key"
                                        : "killed";
    const std::string where =
        fmt::format("{}, step {} ({}, after \"{}\"), {}: ", scenario.name, at.step, step.moment, step.command, how);
    Place place{scenario, scenario.prepared};
    {
        Drive drive{place.path(), scenario.start, place.server(),
                    at.save > 0 ? killedAtRename(at.save) : std::vector<std::string>{}};
        const std::string fault = stop(drive, recording, at, place.path());
        if (!fault.empty()) return where + fault;
    }
    const Ledger found = restartedLedger(place);
    const Heard heard = place.heard();
    std::vector<std::size_t> moments{at.step};
    if (at.save > 0 && at.step > 0) moments.insert(moments.begin(), at.step - 1);
    Ledger wanted;
    for (const std::size_t moment : moments) {
        const Step& then = recording.steps[moment];
        Outcome outcome = rowOf(scenario.name, then.moment).outcome;
        if (outcome == Outcome::granted) {
            const Heard& before = recording.heardBefore;
            const bool granted = heard.claims > before.claims || heard.prizes > before.prizes ||
                                 heard.helps > before.helps || heard.helped > before.helped;
            outcome = granted ? Outcome::whole : Outcome::nothing;
        }
        wanted = expected(outcome, recording, then);
        if (found == wanted && heardRightly(outcome, recording, then, heard)) return "";
    }
    std::ostringstream report;
    report << where << "\n    found  " << found << "\n    wanted " << wanted;
    if (scenario.online) {
        report << "\n    the server heard " << heard << ", after the whole run " << recording.heardAfter << ", before "
               << recording.heardBefore;
    }
    return report.str();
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

    std::vector<Interruption> interruptions;
    std::set<std::pair<std::string, std::string>> visited;
    for (std::size_t scenario = 0; scenario < scenarios.size(); ++scenario) {
        const Recording& recording = recordings[scenario];
        EXPECT_NE(recording.after, recording.before) << scenarios[scenario].name << " changes nothing";
        for (const std::size_t step : instants(recording.steps)) {
            const Row& row = rowOf(scenarios[scenario].name, recording.steps[step].moment);
            visited.emplace(row.scenario, row.moment);
            interruptions.push_back({scenario, step});
            if (row.quits) interruptions.push_back({scenario, step, true});
        }
        if (!scenarios[scenario].atEachSave) continue;
        for (std::size_t step = 0, save = 1; step < recording.steps.size(); ++step) {
            for (; std::cmp_less_equal(save, recording.steps[step].saves); ++save) {
                interruptions.push_back({.scenario = scenario, .step = step, .save = static_cast<int>(save)});
            }
        }
    }
    for (const Row& row : table) EXPECT_TRUE(visited.contains({row.scenario, row.moment})) << row.moment;

    std::vector<std::string> faults(interruptions.size());
    std::vector<std::function<void()>> jobs;
    for (std::size_t job = 0; job < interruptions.size(); ++job) {
        jobs.emplace_back([&, job] {
            const Interruption& one = interruptions[job];
            faults[job] = interrupt(scenarios[one.scenario], recordings[one.scenario], one);
        });
    }
    runAll(jobs);
    for (const std::string& fault : faults) {
        if (!fault.empty()) ADD_FAILURE() << fault;
    }
    RecordProperty("interruptions", static_cast<int>(interruptions.size()));
    RecordProperty("insideSteps", static_cast<int>(std::ranges::count_if(
                                      interruptions, [](const Interruption& one) { return one.save > 0; })));
}

}  // namespace
}  // namespace tilepop
