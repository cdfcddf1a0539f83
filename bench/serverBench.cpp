// Mixed calls from many clients over loopback, against a server that has many players and teams on disk.

#include "engine/json.hpp"
#include "engine/random.hpp"
#include "hosts/temporaryFolder.hpp"
#include "population.hpp"
#include "server/api/schedule.hpp"
#include "server/server.hpp"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <future>

namespace tilepop::server {
namespace {

constexpr int players = 100'000;
// 100,000 players in 5,000 teams make 20 members a team.
constexpr int teams = 5'000;
constexpr int levels = Population::levels;
constexpr int clients = 32;
// Together the clients send 32 * 1,000 = 32,000 calls.
constexpr int callsPerClient = 1'000;
// Both the stored data and the server get this instant, so that their times agree.
constexpr EpochSeconds now = 1'700'000'000;

using Stopwatch = std::chrono::steady_clock;

/// The packaged rules, and one episode.
void writeDocuments(const std::filesystem::path& folder) {
    for (const char* file : {"config.json", "achieves.json"}) {
        std::filesystem::copy(std::filesystem::path{TILEPOP_SOURCE_DIR} / "streamingAssets" / file, folder);
    }
    // The episode has as many empty layouts as the population has levels.
    std::ofstream{folder / "layouts.json"} << Json{{"1", std::vector<Json>(levels, Json::object())}};
}

struct Step {
    const char* method;
    const char* form;  ///< {0} is the player, {1} a level.
};

/// A visit: the login's sync, a level, and a look at the tournament and the team pages.
constexpr Step visit[] = {
    {"connect", "api=device&key=google:{0}"},
    {"data", ""},
    {"status", ""},
    {"hearts", "inc=-1&max=4"},
    {"configs", "config=1&achieves=1&layouts=1"},
    {"powerups", "b1=1"},
    {"incLevelCount", "loc=1&level={1}"},
    {"cData", "stats[star]=2&stats[cubes4]=31"},
    {"setLevels", "loc=1&{1}[score]=9000&{1}[stars]=2"},
    {"getLevelRate", "loc=1&level={1}&score=9000"},
    {"achieves", "stats[plays]=1&stats[star]=2&stats[score]=9000&stats[cubes]=140"},
    {"data", "gold=5&level=95"},
    {"cPing", ""},
    {"cList", "t=star"},
    {"teamData", "chat=true"},
    {"getNames", "list=1,2,3,4,5,{0}"},
    {"teamChat", "msg=Hello"},
    {"teamHelp", "ask=1"},
    {"teamTop", "loc=US"},
    {"teamSearch", "name=team+{1}"},
};

// The times include those of failed calls.
struct Tally {
    std::vector<Millis> times;
    int failures = 0;
};

Tally runClient(const std::string& address, int number) {
    // Seeding with the client's number gives each client its own sequence, which is the same on
    // every run.
    Random random{static_cast<std::uint64_t>(number)};
    httplib::Client http{address};
    // Otherwise Nagle's algorithm could hold back small packets, and the waiting would count as
    // the server's time.
    http.set_tcp_nodelay(true);
    http.set_default_headers({{"Accept-Encoding", "gzip"}});
    Tally tally;
    for (int i = 0; i < callsPerClient; ++i) {
        // Clients start at different steps, so the calls are mixed from the beginning: client 0
        // starts with "connect", client 5 with "powerups". With 20 steps, each client goes through
        // the visit 50 times.
        const Step& step = visit[(number + i) % std::size(visit)];
        // The player is drawn anew for each call, so consecutive steps are not one player's visit.
        const int player = random.range(1, players);
        const std::string form = fmt::format(fmt::runtime(step.form), player, random.range(1, levels));

        const auto sent = Stopwatch::now();
        // The player's id is also their token, as populate stored it. A step with an empty form
        // sends "&token=7" for player 7.
        const httplib::Result reply =
            http.Post(std::string{"/tilepop/"} + step.method, fmt::format("{}&token={}", form, player),
                      "application/x-www-form-urlencoded");
        tally.times.emplace_back(Stopwatch::now() - sent);
        // An error can also come with status 200, so the start of the body is checked too. The
        // test for a missing reply must come first, as the others read from it.
        if (!reply || reply->status != 200 || reply->body.starts_with(R"({"error")")) ++tally.failures;
    }
    return tally;
}

Tally runClients(const std::string& address) {
    std::vector<std::future<Tally>> running;
    running.reserve(clients);
    // Without the async policy the library may put a client off until its get(), and the clients
    // would then run one after another.
    for (int i = 0; i < clients; ++i) running.push_back(std::async(std::launch::async, runClient, address, i));
    Tally total;
    for (auto& client : running) {
        // get() waits for the client, and throws here what was thrown in its thread.
        const Tally tally = client.get();
        total.times.insert(total.times.end(), tally.times.begin(), tally.times.end());
        total.failures += tally.failures;
    }
    return total;
}

void mixedServerCalls(benchmark::State& state) {
    const TemporaryFolder folder;
    // The data and the documents are in the folder before the server starts on it. The folder is
    // declared before the server, so it is destroyed after it.
    populate(folder.path(), {.players = players, .teams = teams, .now = now});
    writeDocuments(folder.path());
    const Server server{{.data = folder.path(), .documents = folder.path(), .now = now}};

    Tally tally;
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the loop of a benchmark has a variable that nobody reads.
    for (auto _ : state) tally = runClients(server.address());
    if (tally.failures > 0) return state.SkipWithError("some calls failed");

    std::ranges::sort(tally.times);
    // As a rate the count is divided by the elapsed time: 32,000 calls in 8 s show as 4,000 a
    // second.
    state.counters["calls"] = {static_cast<double>(tally.times.size()), benchmark::Counter::kIsRate};
    state.counters["median_ms"] = tally.times[tally.times.size() / 2].count();
    // Of 32,000 sorted times this is the one at index 31,680, with 319 after it.
    state.counters["p99_ms"] = tally.times[tally.times.size() * 99 / 100].count();
    state.counters["worst_ms"] = tally.times.back().count();
}

// The calling thread mostly waits for its clients, so its CPU time would say little; real time is
// measured instead.
BENCHMARK(mixedServerCalls)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tilepop::server
