#include "monkey/monkey.hpp"

#include "bot/player.hpp"
#include "core/gameplay/board.hpp"
#include "core/shell.hpp"
#include "core/widgets/reel.hpp"
#include "drive/level.hpp"
#include "monkey/checkup.hpp"
#include "monkey/ledger.hpp"
#include "scenes/team/base.hpp"
#include "umbo/net.hpp"

#include <fmt/format.h>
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

TEST(Monkey, CountsFailuresByCause) {
    const std::pair<const char*, const char*> faults[] = {
        {"after a kill, 0 b1, not 16 (before it: level 1, 30 stars, 5 hearts) (in scenes.home)",
         "after a kill, N booster, not N"},
        {"after a kill, 27558 gold, not 27750 (before it: level 11, 12 stars, 5 hearts; owed: 214 gold on a reel; the "
         "disk has been full since the restart before; heard by the server only: data {\"gold\": -80}) (in "
         "scenes.home)",
         "after a kill, N gold, not N; the disk had been full; a change unanswered"},
        {"b10: -1 in the game, 3 on the server (in scenes.shop)", "booster: N in the game, N on the server"},
    };
    for (const auto& [fault, cause] : faults) EXPECT_EQ(causeOf(fault), cause);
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

TEST(Ledger, NoticesAWinThatARestartTakesBack) {
    World world{{}, 1};
    drive::Game& game = world.game();
    Ledger ledger{world, true};
    const int level = world.shell().getCurrentLevel();
    ASSERT_TRUE(drive::enterLevel(game) && drive::passIntro(game));
    const MemoryFiles beforeTheWin = game.files.memory;
    ledger.watch(level);
    bot::Player{game, *drive::boardOf(game)}.play();
    ledger.watch(level);
    ASSERT_TRUE(drive::boardOf(game)->ending.isGameWon());

    ledger.beforeRestart();
    world.restart([&beforeTheWin](MemoryFiles& files) { files = beforeTheWin; });
    try {
        ledger.afterRestart();
        ADD_FAILURE() << "the win went unnoticed";
    } catch (const Fault& fault) {
        EXPECT_THAT(fault.what, testing::HasSubstr(fmt::format("level {} was won", level)));
    }
}

/// The game, logged in and at rest, with a ledger that has had a first look.
struct Settled {
    World world;
    Ledger ledger{world, true};

    explicit Settled(std::uint64_t seed = 1) : world{{}, seed} {
        game().wait(10s);
        look();
    }

    /// Another after each restart.
    drive::Game& game() const { return world.game(); }

    void look() { ledger.watch(world.shell().getCurrentLevel()); }
    const std::string& token() const { return *world.shell().data.srv().session()->token; }

    /// The fault that the ledger finds after a kill, or nothing.
    std::optional<std::string> restart() {
        ledger.beforeRestart();
        world.restart();
        try {
            ledger.afterRestart();
            return std::nullopt;
        } catch (const Fault& fault) {
            return fault.what;
        }
    }
};

TEST(Ledger, HoldsAChangeUnderWayAtTheKillAgainstTheGame) {
    Settled settled;
    const int gold = settled.world.shell().data.get(udata::gold);
    // As a request that the server applies while its answer is still on the way at the kill, and that the restarted
    // game sends again without a word of it.
    settled.world.weather = {.late = 1};
    const std::string connect = settled.game().http.sentTo("/connect").front().url;
    settled.game().http.send({.method = HttpMethod::post,
                              .url = connect.substr(0, connect.rfind('/')) + "/data",
                              .body = "gold=-50&token=" + settled.token()},
                             settled.game().engine.stage, {});
    settled.game().frames(2);
    ASSERT_EQ(settled.world.inFlight().size(), 1);
    EXPECT_THAT(settled.restart(),
                testing::Optional(testing::HasSubstr(fmt::format("{} gold, not {}", gold - 50, gold))));
}

TEST(Ledger, LetsTheGameMakeAChangeAnewThatTheNetworkSaidWasRefused) {
    // The seed whose first spoiled reply is a refusal that the game takes as final.
    for (std::uint64_t seed = 1;; ++seed) {
        ASSERT_LT(seed, 100);
        Settled settled{seed};
        Data& data = settled.world.shell().data;
        const int boosters = data.powerups.get("b1");
        settled.world.weather = {.garbled = 1};
        data.powerups.inc({{"b1", 1}});
        data.powerups.commit();
        settled.game().frames(2);
        settled.world.weather = {};
        if (settled.world.refused().empty() || settled.world.refused().front().second != "busy") continue;
        // The server has applied it once, and the game, which has saved since, makes it anew after the restart.
        data.misc().save();
        EXPECT_EQ(settled.restart(), std::nullopt);
        EXPECT_EQ(settled.world.shell().data.powerups.get("b1"), boosters + 2);
        break;
    }
}

TEST(Ledger, LetsTheServerApplyAChangeAnewWhoseAnswerItNoLongerKeeps) {
    // The seed whose change reaches the server and whose answer is lost on every try.
    for (std::uint64_t seed = 1;; ++seed) {
        ASSERT_LT(seed, 100);
        Settled settled{seed};
        Data& data = settled.world.shell().data;
        const int boosters = data.powerups.get("b1");
        settled.world.weather = {.lost = 1};
        data.powerups.inc({{"b1", 1}});
        data.powerups.commit();
        settled.game().wait(30s);
        settled.world.weather = {};
        if (settled.world.unanswered().empty() || !data.misc().value("powerups")["flight"]["rid"].text()) continue;
        // The game is away longer than the server keeps the answer, which goes when another is stored (under a new
        // login, since the old one has expired), and it sends the change again after the restart.
        settled.world.skip(EpochSeconds{31} * 24 * 3600);
        const std::string login = settled.game().http.sentTo("/connect").front().body;
        const std::string key = umbo::net::urldecode(login.substr(login.find("key=") + 4));
        const umbo::Value session = settled.world.call("connect", {{"api", "device"}, {"key", key}});
        settled.world.call("data", {{"token", *session["token"].text()}, {"gold", 0}, {"rid", "other"}});
        EXPECT_EQ(settled.restart(), std::nullopt);
        EXPECT_EQ(settled.world.shell().data.powerups.get("b1"), boosters + 2);
        break;
    }
}

TEST(Ledger, OwesWhatHasNotYetLandedOfGoodsShownTwice) {
    Settled settled;
    Data& data = settled.world.shell().data;
    const int gold = data.get(udata::gold);
    Group& stage = settled.game().engine.stage;
    stage.add<Reel>(settled.world.shell().ui, 1, "gold", 192);
    stage.add<Reel>(settled.world.shell().ui, 2, "gold", 22);
    settled.look();
    // The first has landed and the second not yet, when the game is killed; the restarted game then credits it.
    data.inc(udata::gold, 192);
    data.save();
    settled.look();
    settled.world.call("data", {{"token", settled.token()}, {"gold", 22}});
    EXPECT_EQ(settled.restart(), std::nullopt);
    EXPECT_EQ(settled.world.shell().data.get(udata::gold), gold + 214);
}

TEST(Ledger, LetsTheGameCreditWhatItOwedUnshown) {
    // A claim's chest that was not yet opened, and goods that were drawn and not yet shown, at the kill.
    for (const Amounts& owed : {Amounts{{"chest", 1}}, Amounts{{"b1", 2}, {"gold", 30}}}) {
        Settled settled;
        const Amounts before = settled.world.shell().data.powerups.values();
        settled.world.shell().data.ledger.owe(owed);
        EXPECT_EQ(settled.restart(), std::nullopt);
        EXPECT_NE(settled.world.shell().data.powerups.values(), before);
    }
}

TEST(Ledger, LetsTheGameCreditAClaimThatWaitedForTheNextLogin) {
    Settled settled;
    // A tier reached on the server, whose claim the game keeps unanswered until the next login, as after a refusal of
    // the login: at the kill nothing is under way, and nothing of it has been shown. Its chest holds two boosters.
    settled.world.call("achieves", {{"token", settled.token()}, {"stats[loc]", 2}});
    Data& data = settled.world.shell().data;
    const umbo::Params claim{{"method", "achieves"}, {"params", umbo::Params{{"claim", "loc:1"}, {"rid", "x.1"}}}};
    data.misc().set("outbox", umbo::Params{{"1", claim}});
    data.misc().save();
    const auto boosters = [&settled] {
        int count = 0;
        for (const auto& [id, held] : settled.world.shell().data.powerups.values()) count += held;
        return count;
    };
    const int before = boosters();
    EXPECT_EQ(settled.restart(), std::nullopt);
    EXPECT_EQ(boosters(), before + 2);
}

TEST(Ledger, LetsTheServerKeepWhatWasSpentWhileTheDiskWasFull) {
    Settled settled;
    Data& data = settled.world.shell().data;
    const int gold = data.get(udata::gold);
    settled.game().files.diskFull = true;
    data.inc(udata::gold, -50);
    data.commit();
    settled.game().wait(5s);
    settled.look();
    EXPECT_EQ(settled.restart(), std::nullopt);
    EXPECT_EQ(settled.world.shell().data.get(udata::gold), gold - 50);
}

TEST(Ledger, LetsTheGameHoldTheServersCountsOfBeforeTheDiskFilledUntilItAsksAnew) {
    Settled settled;
    Data& data = settled.world.shell().data;
    const int boosters = data.powerups.get("b1");
    // The first change leaves with its request saved; its answer, and a second change, come while the disk is full.
    data.powerups.inc({{"b1", 1}});
    data.powerups.commit();
    settled.game().files.diskFull = true;
    settled.game().wait(5s);
    data.powerups.inc({{"b1", 1}});
    data.powerups.commit();
    settled.game().wait(5s);
    settled.look();
    EXPECT_EQ(settled.restart(), std::nullopt);
    // The restarted game sends the first again, and its kept answer leaves out the second, until the next start asks.
    ASSERT_EQ(settled.world.shell().data.powerups.get("b1"), boosters + 1);
    EXPECT_EQ(settled.restart(), std::nullopt);
    EXPECT_EQ(settled.world.shell().data.powerups.get("b1"), boosters + 2);
}

TEST(Ledger, LetsTheGameTakeBackHeartsAboveTheLimit) {
    Settled settled;
    const int limit = settled.world.shell().data.hearts().max;
    ASSERT_EQ(settled.world.shell().data.hearts().v, limit);
    // A heart given back while they are full and an exchange of them is still out, as a win's while unlimited hearts
    // have brought back the one that it spent: the game is killed before its next read takes the heart back.
    settled.world.weather = {.lost = 1};
    for (int heart = 0; heart < 2; ++heart) settled.world.shell().data.reward({{"heart", 1}});
    settled.look();
    ASSERT_EQ(settled.world.shell().data.misc().value("hearts")["v"].integer(), limit + 1);
    EXPECT_EQ(settled.restart(), std::nullopt);
    EXPECT_EQ(settled.world.shell().data.hearts().v, limit);
}

TEST(Ledger, FollowsThePlayerThatTheGameGoesOnAs) {
    for (const bool gameHears : {false, true}) {
        SCOPED_TRACE(gameHears ? "the game hears of it" : "only the server hears of it");
        Settled settled;
        World& world = settled.world;
        const auto before = world.shell().data.uid();
        // Another player, further on, as whom the player chooses to go on: the device's login now leads there.
        const std::string other = *world.call("connect", {{"api", "device"}, {"key", "other"}})["token"].text();
        world.call("data", {{"token", other}, {"level", 20}, {"gold", 500}});
        world.call("connect", {{"api", "device"}, {"key", "other"}, {"token", settled.token()}, {"resolve", "switch"}});
        if (gameHears) {
            // It logs in as the other, and is killed before anything of the other's records has come.
            settled.game().send(AppEvent::suspend);
            settled.game().send(AppEvent::resume);
            for (int frame = 0; frame < 600 && world.shell().data.uid() == before; ++frame) settled.game().frames(1);
            ASSERT_NE(world.shell().data.uid(), before);
            world.weather = {.lost = 1};
            settled.game().frames(10);
            settled.look();
        }
        EXPECT_EQ(settled.restart(), std::nullopt);
        EXPECT_NE(world.shell().data.uid(), before);
        EXPECT_EQ(world.shell().getCurrentLevel(), 20);
        // The other's records are the ones held from then on.
        const int checks = settled.ledger.checks();
        EXPECT_EQ(settled.restart(), std::nullopt);
        EXPECT_EQ(settled.ledger.checks(), checks + 1);
    }
}

}  // namespace
}  // namespace tilepop::monkey
