// The game talks to the server through a relay that passes each request on whole and then loses the reply, as a phone
// in a lift does, or holds it back while the game is killed; or the reply arrives and the game is killed at its first
// save after it. Each request that changes what the server holds must then count exactly once, in the game and on the
// server, and what the server granted must arrive exactly once.

#include "drive.hpp"
#include "plays.hpp"
#include "server/server.hpp"
#include "temporaryFolder.hpp"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

namespace tilepop {
namespace {

/// What the relay does with a reply that it has in hand.
enum class Verdict {
    pass,
    cut,   ///< Closes the game's connection without it.
    hold,  ///< Keeps the game's connection open without it, until the game closes it or dies.
};

bool sendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

/// Reads on until `enough` says that `bytes` holds enough, or the other end closes.
void receive(int socket, std::string& bytes, const std::function<bool()>& enough) {
    std::array<char, 4096> buffer{};
    while (!enough()) {
        const ssize_t received = ::recv(socket, buffer.data(), buffer.size(), 0);
        if (received <= 0) return;
        bytes.append(buffer.data(), static_cast<std::size_t>(received));
    }
}

/// The value of a header in a request's head, in lower case letters, or empty.
std::string headerOf(const std::string& head, const std::string& name) {
    std::string lower = head;
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::size_t found = lower.find("\r\n" + name + ":");
    if (found == std::string::npos) return "";
    const std::size_t start = lower.find_first_not_of(' ', found + name.size() + 3);
    return lower.substr(start, lower.find("\r\n", start) - start);
}

/// A relay on loopback in front of a server: it passes each request on whole, and each reply back, but for that of
/// the request it aims at, whose fate decides.
class Relay {
public:
    using Fate = std::function<Verdict()>;

    explicit Relay(int serverPort) : serverPort_{serverPort} {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener_, 16) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::system_error{errno, std::generic_category(), "relay"};
        }
        port_ = ntohs(address.sin_port);
        accepting_ = std::thread{[this] { accept(); }};
    }

    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    ~Relay() {
        ::shutdown(listener_, SHUT_RDWR);
        accepting_.join();
        ::close(listener_);
        for (std::thread& connection : connections_) connection.join();
    }

    std::string address() const { return fmt::format("http://127.0.0.1:{}", port_); }

    /// The next request of the method whose form holds `part` meets `fate`, once its reply is in hand; with `every`,
    /// each such request until the next aim.
    void aim(std::string method, std::string part, Fate fate, bool every = false) {
        const std::lock_guard lock{mutex_};
        aim_ = {std::move(method), std::move(part), std::move(fate), every};
    }

    /// Requests of these methods are answered with a failure of the server's, without reaching it.
    void refuse(std::set<std::string> methods) {
        const std::lock_guard lock{mutex_};
        refused_ = std::move(methods);
    }

    /// Every request passed on so far, as its method and its form.
    std::vector<std::string> requests() {
        const std::lock_guard lock{mutex_};
        return requests_;
    }

    /// Whether the request aimed at came.
    bool hit() {
        const std::lock_guard lock{mutex_};
        return aim_.hit;
    }

private:
    struct Aim {
        std::string method;
        std::string part;
        Fate fate;
        bool every = false;
        bool hit = false;
    };

    void accept() {
        for (;;) {
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) return;
            const std::lock_guard lock{mutex_};
            connections_.emplace_back([this, client] {
                serve(client);
                ::close(client);
            });
        }
    }

    /// One request a connection, which the server closes after its reply, so that the reply is whole at the close.
    void serve(int client) {
        std::string request;
        receive(client, request, [&] { return request.find("\r\n\r\n") != std::string::npos; });
        const std::size_t headEnd = request.find("\r\n\r\n");
        if (headEnd == std::string::npos) return;
        std::string head = request.substr(0, headEnd + 2);
        if (headerOf(head, "expect") == "100-continue") {
            sendAll(client, "HTTP/1.1 100 Continue\r\n\r\n");
            const std::size_t expect = head.find("\r\nExpect:");
            if (expect != std::string::npos) head.erase(expect, head.find("\r\n", expect + 2) - expect);
        }
        const std::size_t length = std::stoul("0" + headerOf(head, "content-length"));
        std::string body = request.substr(headEnd + 4);
        receive(client, body, [&] { return body.size() >= length; });
        head.insert(head.find("\r\n") + 2, "Connection: close\r\n");
        if (isRefused(methodOf(head))) {
            sendAll(client, "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            return;
        }

        const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(static_cast<std::uint16_t>(serverPort_)),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)},
                                  .sin_zero = {}};
        std::string reply;
        if (::connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            sendAll(server, head + "\r\n" + body)) {
            receive(server, reply, [] { return false; });
        }
        ::close(server);

        const Verdict verdict = fateOf(methodOf(head), body)();
        if (verdict == Verdict::pass) sendAll(client, reply);
        if (verdict == Verdict::hold) receive(client, request, [] { return false; });
    }

    static std::string methodOf(const std::string& head) {
        const std::size_t start = head.find("/tilepop/");
        if (start == std::string::npos) return "";
        const std::size_t from = start + std::string_view{"/tilepop/"}.size();
        return head.substr(from, head.find_first_of(" ?", from) - from);
    }

    bool isRefused(const std::string& method) {
        const std::lock_guard lock{mutex_};
        return refused_.contains(method);
    }

    Fate fateOf(const std::string& method, const std::string& form) {
        const std::lock_guard lock{mutex_};
        if (!method.empty()) requests_.push_back(method + " " + form);
        if ((aim_.hit && !aim_.every) || aim_.method.empty() || method != aim_.method ||
            form.find(aim_.part) == std::string::npos) {
            return [] { return Verdict::pass; };
        }
        aim_.hit = true;
        return aim_.fate;
    }

    int serverPort_;
    int listener_ = -1;
    int port_ = 0;
    std::thread accepting_;
    std::mutex mutex_;
    std::vector<std::thread> connections_;
    std::vector<std::string> requests_;
    std::set<std::string> refused_;
    Aim aim_;
};

constexpr long startTime = 1'700'000'000;
const long starsFinish = finishOfStars(startTime);
constexpr const char* device = "simulator:relay";
constexpr int framesInAMinute = 3600;

/// Plays without keeping its steps. A text that does not show means that the deed went otherwise.
class Plain {
public:
    explicit Plain(Drive& drive) : drive_{drive} {}

    Json act(const std::string& command) { return drive_(command); }
    Json look(const std::string& command) { return drive_(command); }
    bool sees(const std::string& text) { return drive_.sees(text); }
    void now(const std::string& /*moment*/) {}
    void next(const std::string& /*moment*/) {}
    void frames(int count) { drive_(fmt::format("wait {}", count * 16)); }

    void waitFor(const std::string& text) {
        for (int frame = 0; !sees(text); ++frame) {
            if (frame == framesInAMinute) throw std::logic_error{"\"" + text + "\" does not show"};
            act(oneFrame);
        }
        frames(60);
    }

    void choose(const std::string& name, const std::string& /*moment*/ = {}) {
        waitFor(name);
        act("click " + name);
    }

private:
    Drive& drive_;
};

void changeName(Plain& player) {
    player.choose("icon-options.png");
    player.choose("Change name");
    player.choose("Got it");
    player.choose("3 to 30 characters");
    player.act("type Ann");
    player.choose("Save");
    player.frames(180);
}

/// A team of one's own, for its price in gold.
void createTeam(Plain& player) {
    player.choose("icon-team.png");
    player.choose("Create");
    player.choose("1 to 30 characters");
    player.act("type Owls");
    player.choose("Create");
    player.frames(180);
}

/// A player without a team who has the server's level for one.
void mayMakeATeam(server::Server& server) {
    Caller{server.address(), device}("data", "level=25");
}

/// A player's deed, from a start on prepared files and a prepared server, which makes the requests of the table.
struct Deed {
    std::string name;
    std::function<void(Plain&)> play;
    Files files;
    std::function<void(server::Server&)> prepare;
    long start = startTime;  ///< Where both clocks stand when the game starts; `prepare` begins at `startTime`.
};

const std::vector<Deed> deeds{
    {"a level won",
     winLevel<Plain>,
     {{"config.orv", teamsOpen()}, {"ulocal.orv", quietStart}},
     [](server::Server& server) { meetAMate(server, device); }},
    {"a bundle bought", buyPack<Plain>, {{"ulocal.orv", quietStart}}},
    {"an achievement's tier",
     openAchievementChest<Plain>,
     {{"ulocal.orv", R"({"achieves": {"stats": {"loc": 2}}, "team_alert": true, "rate_done": true})"},
      {"config.orv", certainChests()}}},
    {"a tournament's prize",
     claimPrize<Plain>,
     {{"config.orv", certainChests()}, {"ulocal.orv", quietStart}},
     [](server::Server& server) {
         Caller{server.address(), device}("cData", "stats[star]=3");
     },
     starsFinish + 60},
    {"a heart help claimed",
     claimHelp<Plain>,
     {{"config.orv", teamsOpen()}, {"ulocal.orv", quietStart}},
     [](server::Server& server) { meetAMate(server, device); }},
    {"a heart help sent",
     sendHelp<Plain>,
     {{"config.orv", teamsOpen()}, {"ulocal.orv", quietStart}},
     [](server::Server& server) { meetAMate(server, device); }},
    {"a name chosen", changeName, {{"ulocal.orv", quietStart}}},
    {"a team created", createTeam, {{"config.orv", teamsOpen()}, {"ulocal.orv", quietStart}}, mayMakeATeam},
};

enum class Fault {
    none,
    lost,    ///< The server applies the request, and the game never hears: it tries again.
    held,    ///< The game is killed while the server's reply is held back.
    atSave,  ///< The reply arrives, and the game is killed at its first save after it.
};

/// The requests whose replies are lost or held: the first of the method, in the deed, whose form holds `part`.
struct Row {
    std::string deed;
    std::string method;
    std::string part;
    /// A lost reply is lost on each of the client's tries too, which the request's id makes one.
    bool everyTry = false;
};

const std::vector<Row> table{
    {"a level won", "setLevels", ""},
    {"a level won", "cData", ""},
    {"a level won", "achieves", "stats"},
    {"a level won", "data", "level="},
    {"a level won", "hearts", "inc=1"},
    {"a bundle bought", "order", ""},
    {"a bundle bought", "data", "gold="},
    {"a bundle bought", "powerups", "b1="},
    {"an achievement's tier", "achieves", "claim="},
    {"a tournament's prize", "cFix", ""},
    {"a heart help claimed", "teamHelp", "claim="},
    {"a heart help claimed", "hearts", "inc=1"},
    {"a heart help sent", "teamHelp", "send="},
    {"a heart help sent", "data", "gold="},
    {"a name chosen", "setName", ""},
    {"a team created", "teamCreate", "", true},
};

/// What the game holds after a restart from its files, as they hold it.
Json gameCounts(const Files& files) {
    const auto document = [&files](const std::string& name) {
        const auto found = files.find(name + ".orv");
        return found == files.end() ? Json::object() : Json::parse(found->second);
    };
    const Json progress = document("udata");
    const Json device = document("ulocal");
    Json counts = Json::object();
    for (const char* key : {"level", "gold", "power", "changes"}) {
        const Json::json_pointer set{std::string{"/set/"} + key};
        const Json::json_pointer inc{std::string{"/inc/"} + key};
        counts[key] = (progress.contains(set) ? progress[set].get<int>() : 0) +
                      (progress.contains(inc) ? progress[inc].get<int>() : 0);
    }
    const auto local = [&device](const char* path) {
        const Json::json_pointer pointer{path};
        return device.contains(pointer) ? device[pointer] : Json{};
    };
    counts["hearts"] = local("/hearts/v");
    counts["stars"] = local("/starbox/v");
    counts["name"] = local("/name");
    counts["boosters"] = Json::object();
    const Json boosters = local("/powerups/values");
    for (const auto& [kind, count] : boosters.items()) {
        if (count != 0) counts["boosters"][kind] = count;
    }
    counts["statistics"] = local("/achieves/stats").is_null() ? Json::object() : local("/achieves/stats");
    const Json achievements = local("/achieves/list");
    for (const auto& [id, achievement] : achievements.items()) {
        counts["achievements"][id] = {achievement.value("i", 0), achievement.value(Json::json_pointer{"/next/v/0"}, 0)};
    }
    // What is still to be sent or credited, which the restart has had time for.
    counts["outbox"] = local("/outbox").size();
    counts["owed"] = local("/ledger/goods").size();
    counts["bought"] = local("/ledger/bought").size();
    return counts;
}

/// What the server holds of everyone, read after it has ended.
Json serverRows(const std::string& database) {
    const std::map<std::string, std::string> queries{
        {"players", "SELECT id, name, gold, power, level, reached, hearts FROM players ORDER BY id"},
        {"boosters", "SELECT player, id, amount FROM boosters WHERE amount != 0 ORDER BY 1, 2"},
        {"orders", "SELECT store, player, pack FROM orders ORDER BY 1, 2"},
        {"results", "SELECT player, episode, level, score, stars FROM results ORDER BY 1, 2, 3"},
        {"statistics", "SELECT * FROM statistics ORDER BY 1, 2"},
        {"claimedTiers", "SELECT * FROM claimedTiers ORDER BY 1, 2"},
        {"entrants", "SELECT tournament, player, value, claimed FROM entrants ORDER BY 1, 2"},
        {"teams", "SELECT id, wins, helps, score FROM teams ORDER BY id"},
        {"members", "SELECT player, team, helps FROM members ORDER BY player"},
        {"helps", "SELECT player, sender, claimed FROM helps ORDER BY 1, 2"},
    };
    Json rows = Json::object();
    for (const auto& [table, query] : queries) rows[table] = rowsOf(database, query);
    return rows;
}

/// As text, which holds them whole.
struct Ending {
    std::string game;
    std::string server;
    std::vector<std::string> requests;  ///< That the relay passed on, as method and form.
    std::string fault;                  ///< What went otherwise than the row wants.
};

/// Plays the deed through the relay with the fault at the row's request, starts the game again on its files, lets
/// it settle and reads what the game and the server then hold.
Ending play(const Deed& deed, const Row* row, Fault fault) {
    TemporaryFolder serverData;
    TemporaryFolder folder;
    TemporaryFolder triggers;
    const std::string trigger = triggers.path() + "/answered";
    Ending ending;
    {
        server::Server server{{.data = serverData.path(), .testPurchases = true, .developer = true, .now = startTime}};
        if (deed.prepare) deed.prepare(server);
        server.setNow(deed.start);
        Files files = deed.files;
        files["umbo.device"] = device;
        write(folder.path(), files);
        Relay relay{server.port()};
        {
            Drive drive{folder.path(), deed.start, relay.address(),
                        fault == Fault::atSave ? killedAtSaveWhile(trigger) : std::vector<std::string>{}};
            if (row) {
                relay.aim(
                    row->method, row->part,
                    [&drive, fault, &trigger] {
                        switch (fault) {
                            case Fault::lost: return Verdict::cut;
                            case Fault::held: drive.killNow(); return Verdict::hold;
                            case Fault::atSave: std::ofstream{trigger}.put('\n'); [[fallthrough]];
                            default: return Verdict::pass;
                        }
                    },
                    fault == Fault::lost && row->everyTry);
            }
            bool killed = false;
            try {
                Plain player{drive};
                deed.play(player);
                // A deed that saves nothing after the reply is killed at its end instead.
                if (fault == Fault::atSave) {
                    drive.kill();
                } else {
                    drive.end();
                }
            } catch (const std::logic_error& error) {
                ending.fault = fmt::format("the deed went otherwise ({})", error.what());
            } catch (const std::runtime_error&) {
                killed = true;
            }
            if (row && !relay.hit()) ending.fault = "the request never came";
            if (killed && fault != Fault::held && fault != Fault::atSave) ending.fault = "the game ended";
            relay.aim("", "", {});
        }
        server.setNow(deed.start + 300);
        Drive restarted{folder.path(), deed.start + 300, relay.address()};
        restarted("wait 13000");
        restarted.end();
        ending.requests = relay.requests();
    }
    ending.game = gameCounts(filesIn(folder.path())).dump();
    ending.server = serverRows(serverData.path() + "/tilepop.sqlite").dump();
    return ending;
}

const char* nameOf(Fault fault) {
    switch (fault) {
        case Fault::lost: return "reply lost";
        case Fault::held: return "killed while the reply was held";
        case Fault::atSave: return "killed at the save after the reply";
        default: return "as it should";
    }
}

/// The keys of two objects whose values differ, with both values.
std::string differences(const std::string& foundText, const std::string& wantedText) {
    const Json found = Json::parse(foundText);
    const Json wanted = Json::parse(wantedText);
    std::string lines;
    for (const auto& [key, value] : wanted.items()) {
        const Json other = found.value(key, Json{});
        if (other != value) lines += fmt::format("\n      {}: {}, once {}", key, other.dump(), value.dump());
    }
    return lines;
}

TEST(Relay, ARequestCountsOnceWhenItsReplyIsLostOrTheGameIsKilledAroundIt) {
#ifndef __OPTIMIZE__
    GTEST_SKIP() << "a hundred games in their own processes take too long unoptimised";
#endif
    std::signal(SIGPIPE, SIG_IGN);
    std::map<std::string, Ending> once;
    for (const Deed& deed : deeds) once[deed.name];
    std::vector<std::function<void()>> jobs;
    jobs.reserve(table.size() * 3);
    for (const Deed& deed : deeds) jobs.emplace_back([&] { once[deed.name] = play(deed, nullptr, Fault::none); });
    runAll(jobs);

    const auto deedOf = [](const std::string& name) { return *std::ranges::find(deeds, name, &Deed::name); };
    constexpr std::array faults{Fault::lost, Fault::held, Fault::atSave};
    std::vector<std::string> failures(table.size() * faults.size());
    jobs.clear();
    for (std::size_t row = 0; row < table.size(); ++row) {
        const Ending& wanted = once[table[row].deed];
        const bool made = std::ranges::any_of(wanted.requests, [&](const std::string& request) {
            return request.starts_with(table[row].method + " ") && request.find(table[row].part) != std::string::npos;
        });
        EXPECT_TRUE(made) << table[row].deed << " makes no " << table[row].method << " " << table[row].part;
        for (std::size_t fault = 0; fault < faults.size(); ++fault) {
            jobs.emplace_back([&, row, fault] {
                const Row& one = table[row];
                const Ending found = play(deedOf(one.deed), &one, faults[fault]);
                if (found.fault.empty() && found.game == wanted.game && found.server == wanted.server) return;
                failures[row * faults.size() + fault] =
                    fmt::format("{}, {} {}, {}: {}\n    the game's counts{}\n    the server's rows{}", one.deed,
                                one.method, one.part, nameOf(faults[fault]), found.fault,
                                differences(found.game, wanted.game), differences(found.server, wanted.server));
            });
        }
    }
    runAll(jobs);
    for (const std::string& failure : failures) {
        if (!failure.empty()) ADD_FAILURE() << failure;
    }
}

void logInAs(Plain& player, const std::string& name) {
    player.choose("play-btn.png");
    player.choose("Connect your account");
    player.choose("Continue as " + name + " Tester");
    player.frames(120);
}

/// The first level, whose lesson may come after the taught tap: then the tap goes again until it is taken.
void enterFirstLevel(Plain& player) {
    enterLevel(player);
    while (player.sees("Pop a group")) player.act("cell 4 3");
}

/// Five moves for gold when they have run out, and the level lost all the same.
void loseWithMoreMoves(Plain& player) {
    enterFirstLevel(player);
    playLevel(player, true);
    player.choose("100");
    player.frames(120);
    playLevel(player, true);
    while (!player.sees("Level failed")) {
        player.choose("close-btn.png");
        player.frames(60);
    }
    player.choose("close-btn.png");
    player.waitFor("Level 1");
    player.frames(120);
}

/// The first level won after it was lost, when its lesson comes again.
void winAgain(Plain& player) {
    enterFirstLevel(player);
    playLevel(player, false);
    player.waitFor("Continue");
    player.act("click Continue");
    player.waitFor("Level 2");
    player.frames(120);
}

/// What the server holds of one player.
Json rowsOfPlayer(const std::string& database, int player) {
    Json rows = Json::object();
    for (const char* table : {"boosters", "results", "statistics", "claimedTiers", "entrants", "members", "orders"}) {
        rows[table] = rowsOf(database, fmt::format("SELECT * FROM {} WHERE player = {} ORDER BY 2", table, player));
    }
    rows["players"] = rowsOf(database, fmt::format("SELECT name, gold, power, level, reached, hearts, unlimitedUntil "
                                                   "FROM players WHERE id = {}",
                                                   player));
    return rows;
}

/// The records that a player's game shows: from its files, or from the server's rows of him.
Json shownOf(const Json& counts) {
    return {{"level", counts["level"]}, {"gold", counts["gold"]}, {"boosters", counts["boosters"]}};
}

Json shownOf(const std::string& database, int player) {
    const Json row =
        Json::parse(rowsOf(database, fmt::format("SELECT level, gold FROM players WHERE id = {}", player)).at(0));
    Json boosters = Json::object();
    for (const std::string& text :
         rowsOf(database, fmt::format("SELECT id, amount FROM boosters WHERE player = {} AND amount != 0", player))) {
        const Json booster = Json::parse(text);
        boosters[booster[0].get<std::string>()] = booster[1];
    }
    return {{"level", row[0]}, {"gold", row[1]}, {"boosters", boosters}};
}

TEST(PlayerSwitch, TheFormerPlayersRequestsAndGoodsReachNotTheNewOne) {
#ifndef __OPTIMIZE__
    GTEST_SKIP() << "a level takes too long unoptimised";
#endif
    std::signal(SIGPIPE, SIG_IGN);
    TemporaryFolder serverData;
    const std::string database = serverData.path() + "/tilepop.sqlite";
    const server::Options options{.data = serverData.path(), .testPurchases = true, .social = true, .now = startTime};
    constexpr int bella = 1;
    constexpr int chris = 2;
    {
        const server::Server server{options};
        TemporaryFolder folder;
        write(folder.path(), {{"umbo.device", "simulator:bella"}, {"ulocal.orv", quietStart}});
        Drive another{folder.path(), startTime, server.address()};
        Plain player{another};
        logInAs(player, "Bella");
        another.end();
    }
    const Json bellaAlone = rowsOfPlayer(database, bella);

    TemporaryFolder folder;
    write(folder.path(),
          {{"umbo.device", device},
           {"ulocal.orv", fmt::format(R"({{"timebox": {{"last": {}}}, "team_alert": true, "rate_done": true}})",
                                      startTime - 86400)}});
    // Each step with a server of its own on the same records, which are read between them.
    const auto step = [&](long now, const std::function<void(Plain&, Relay&)>& play) {
        server::Server server{options};
        server.setNow(now);
        Relay relay{server.port()};
        Drive drive{folder.path(), now, relay.address()};
        Plain player{drive};
        play(player, relay);
        drive.end();
    };
    step(startTime, [](Plain& player, Relay&) { logInAs(player, "Chris"); });
    // The reel's goods, a lost level's moves, a won level and a bundle wait, unheard, while the player goes on as
    // Bella: some of them in requests, most never sent.
    step(startTime + 60, [](Plain& player, Relay& relay) {
        relay.refuse({"data", "powerups", "hearts", "achieves", "setLevels", "cData"});
        spinTimeBox(player);
        loseWithMoreMoves(player);
        winAgain(player);
        buyPack(player);
    });
    const Json played = gameCounts(filesIn(folder.path()));
    step(startTime + 120, [&](Plain& player, Relay& relay) {
        relay.refuse({"data", "powerups", "hearts", "achieves", "setLevels", "cData"});
        logInAs(player, "Bella");
        player.waitFor("Another game found");
        relay.refuse({});
        player.choose("Yes");
        player.act("wait 10000");
    });
    EXPECT_EQ(rowsOfPlayer(database, bella), bellaAlone);
    EXPECT_EQ(shownOf(gameCounts(filesIn(folder.path()))), shownOf(database, bella)) << "the game is Bella's";

    // Back to the former player, whose changes then reach the server once, however often the game starts.
    step(startTime + 180, [&](Plain& player, Relay&) {
        logInAs(player, "Chris");
        player.choose("Yes");
        player.act("wait 10000");
    });
    step(startTime + 240, [](Plain& player, Relay&) { player.act("wait 10000"); });
    EXPECT_EQ(rowsOfPlayer(database, bella), bellaAlone);
    EXPECT_EQ(shownOf(database, chris), shownOf(played)) << "Chris's";
    EXPECT_EQ(shownOf(gameCounts(filesIn(folder.path()))), shownOf(played));
    EXPECT_EQ(rowsOf(database, "SELECT player FROM orders"), std::vector<std::string>{"[2]"});
}

}  // namespace
}  // namespace tilepop
