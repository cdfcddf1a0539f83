// A kill between any two writes of the save files: the kill sweep of the hosts stops the game between frames, and these
// stop it inside one, where a step writes one file and then another.

#include "app/app.hpp"
#include "drive/level.hpp"
#include "menuVisitor.hpp"

#include <nlohmann/json.hpp>

namespace tilepop {
namespace {

/// What a restart finds, once its home page has shown.
struct Standing {
    int level = 0;
    int starsEarned = 0;
    int hearts = 0;
    Amounts goods;

    bool operator==(const Standing&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Standing& standing) {
    out << "level " << standing.level << ", " << standing.starsEarned << " stars, " << standing.hearts << " hearts";
    for (const auto& [kind, amount] : standing.goods) out << ", " << amount << " " << kind;
    return out;
}

Standing standingOf(const MemoryFiles& files) {
    drive::Game again{{.files = files}};
    again.wait(3s);
    Data& data = again.app().shell().data;
    Amounts goods = nonZero(data.powerups.values());
    goods["gold"] = data.get(udata::gold);
    return {.level = data.get(udata::level),
            .starsEarned = data.misc().value("starbox")["v"].integer().value_or(0),
            .hearts = data.hearts().v,
            .goods = goods};
}

/// Runs `act`, and restarts from the files as they stood after each of its writes. The standings must run through
/// `before`, then `between` as often as may be, and then the standing that the whole run leaves, which it returns.
Standing expectAfterEveryWrite(MenuVisitor& player, const std::function<void()>& act,
                               std::vector<Standing> between = {}) {
    std::vector<MemoryFiles> states{player.files.memory};
    player.files.afterWrite = [&] {
        if (player.files.memory != states.back()) states.push_back(player.files.memory);
    };
    act();
    player.files.afterWrite = {};

    std::vector<Standing> expected{standingOf(states.front())};
    expected.insert(expected.end(), between.begin(), between.end());
    expected.push_back(standingOf(states.back()));
    std::size_t reached = 0;
    for (std::size_t write = 1; write < states.size(); ++write) {
        const Standing found = standingOf(states[write]);
        const auto at = std::find(expected.begin() + static_cast<std::ptrdiff_t>(reached), expected.end(), found);
        EXPECT_NE(at, expected.end()) << "after write " << write << " of " << states.size() - 1 << ": " << found
                                      << "; before: " << expected.front() << "; at the end: " << expected.back();
        if (at != expected.end()) reached = static_cast<std::size_t>(at - expected.begin());
    }
    return expected.back();
}

TEST(EveryWrite, AWonLevelIsKeptOnceFromItsDecision) {
    MenuVisitor player;
    const Standing before = standingOf(player.files.memory);
    Standing spent = before;
    --spent.hearts;

    const Standing won = expectAfterEveryWrite(player,
                                               [&player] {
                                                   player.pick("play-btn.png");
                                                   player.choose("menu.play");
                                                   player.makeTheMove(true);
                                                   player.choose("menu.continue");
                                                   player.wait(5s);
                                               },
                                               {spent});
    EXPECT_EQ(won.level, before.level + 1);
    EXPECT_GT(won.starsEarned, before.starsEarned);
    EXPECT_EQ(won.hearts, before.hearts);
}

TEST(EveryWrite, TheStarBoxsGoodsAreKeptOnceFromTheirDraw) {
    MenuVisitor player{{.ulocal = R"({"starbox": {"v": 20, "x": 0}})",
                        .config = R"({"starbox": {"stars": 20, "reward": {"gold": 70, "powerups": {"b3": 2}}}})"}};
    const Standing before = standingOf(player.files.memory);
    const Standing claimed = expectAfterEveryWrite(player, [&player] {
        player.choose("menu.CLAIM");
        player.choose("menu.open");
        player.choose("menu.claim");
        player.wait(4s);
    });
    EXPECT_EQ(claimed.goods.at("gold"), before.goods.at("gold") + 70);
    EXPECT_EQ(amountOf(claimed.goods, "b3"), amountOf(before.goods, "b3") + 2);
}

TEST(EveryWrite, ABundlesGoldAndBoostersAreKeptTogetherOnce) {
    MenuVisitor player;
    const Standing before = standingOf(player.files.memory);
    const Standing bought = expectAfterEveryWrite(player, [&player] {
        player.openTab("shop");
        ASSERT_TRUE(player.waitFor("buy-btn.png"));
        player.wait(1s);
        for (const drive::Seen& seen : drive::lookAt(player.engine)) {
            if (!seen.matches("buy-btn.png")) continue;
            player.tap(seen.shown.centre());
            break;
        }
        player.wait(2s);
    });
    EXPECT_GT(bought.goods.at("gold"), before.goods.at("gold"));
    EXPECT_GT(amountOf(bought.goods, "b1"), amountOf(before.goods, "b1")) << "a bundle was bought";
}

/// A purchase with gold: `reach` leads up to the button `press`, and `land` lets its goods reach their counters.
struct GoldPurchase {
    const char* what;
    VisitOptions options;
    std::function<void(MenuVisitor&)> reach;
    std::string press;
    Amounts bought;  ///< Gold and boosters.
    int hearts = 0;
    std::function<void(MenuVisitor&)> land = [](MenuVisitor& player) { player.wait(3s); };
};

void enterTheLevel(MenuVisitor& player) {
    player.pick("play-btn.png");
    player.choose("menu.play");
    ASSERT_TRUE(drive::passIntro(player));
    player.wait(1s);
}

TEST(EveryWrite, APurchaseWithGoldIsEitherThePriceAndTheGoodsOrNeither) {
    const VisitOptions rich{.udata = R"({"gold": 1000})"};
    const std::vector<GoldPurchase> purchases{
        {.what = "a booster in a level",
         .options = rich,
         .reach =
             [](MenuVisitor& player) {
                 enterTheLevel(player);
                 player.tap({85 + 145, 1270});  // The second of the row, b5.
             },
         .press = "200",
         .bought = {{"gold", -200}, {"b5", 3}}},
        {.what = "a booster in the level's window",
         .options = rich,
         .reach =
             [](MenuVisitor& player) {
                 player.pick("play-btn.png");
                 std::vector<Vec2> pluses;
                 for (const drive::Seen& seen : drive::lookAt(player.engine)) {
                     if (seen.matches("marker-plus.png")) pluses.push_back(seen.shown.centre());
                 }
                 ASSERT_EQ(pluses.size(), 3U);
                 std::ranges::sort(pluses, {}, &Vec2::x);
                 player.tap(pluses[1]);  // b2.
             },
         .press = "130",
         .bought = {{"gold", -130}, {"b2", 3}}},
        {.what = "hearts",
         .options = rich,
         .reach =
             [](MenuVisitor& player) {
                 player.data.hearts(-5);
                 player.pick("play-btn.png");
                 player.choose("menu.play");
             },
         .press = "120",
         .bought = {{"gold", -120}},
         .hearts = 5},
        {.what = "moves",
         .reach =
             [](MenuVisitor& player) {
                 enterTheLevel(player);
                 drive::tapCell(player, {9, 5});
             },
         .press = "100",
         .bought = {{"gold", -100}}},
        {.what = "a team",
         .options = {.ulocal = R"({"team_alert": true})", .config = R"({"team": {"level": 0}})", .online = true},
         .reach =
             [](MenuVisitor& player) {
                 player.replies["teamData"] = player.replies["teamInfo"] = "{}";
                 player.held = {"teamCreate"};
                 player.openTab("team");
                 player.pick("Create");
                 player.pick(player.text("team.edit.hint.nm", {{"n", 1}, {"m", 30}}));
                 player.type("Owls");
             },
         .press = "Create",
         .bought = {{"gold", -100}},
         .land = [](MenuVisitor& player) { player.answer("teamCreate", R"({"status": "ok"})"); }},
    };
    for (const GoldPurchase& purchase : purchases) {
        SCOPED_TRACE(purchase.what);
        MenuVisitor player{purchase.options};
        purchase.reach(player);
        ASSERT_TRUE(player.waitFor(purchase.press));
        player.wait(1s);

        const Standing before = standingOf(player.files.memory);
        Standing bought = before;
        for (const auto& [kind, amount] : purchase.bought) bought.goods[kind] += amount;
        bought.hearts += purchase.hearts;
        // The press credits the goods at once; a team's price stays paid while its request waits for the answer.
        const Standing pressed = expectAfterEveryWrite(player, [&] { player.click(purchase.press); });
        EXPECT_EQ(pressed, bought) << "at the press";
        EXPECT_EQ(expectAfterEveryWrite(player, [&] { purchase.land(player); }), bought);
    }
}

TEST(EveryWrite, ALossSettledAfterAKillReportsWhatItsWindowWould) {
    // Unanswered, the statistics and the reports stay in the local record, where each restart leaves them.
    MenuVisitor player{{.online = true}};
    player.held = {"setLevels", "achieves", "cData"};
    player.pick("play-btn.png");
    player.choose("menu.play");
    player.makeTheMove(false);
    const std::unique_ptr<MenuVisitor> killed = player.restarted();
    player.pick("close-btn.png");
    const std::unique_ptr<MenuVisitor> closed = player.restarted();

    const auto reported = [](const MenuVisitor& game) {
        Json local = Json::parse(game.files.memory.at({Folder::documents, "ulocal.orv"}));
        // Each set of files names its requests in its own way, and one may have sent its statistics already.
        for (auto& [key, request] : local["outbox"].items()) request["params"].erase("rid");
        local["achieves"].erase("flight");
        return Json{{"achieves", local["achieves"]}, {"outbox", local["outbox"]}};
    };
    EXPECT_EQ(reported(*killed), reported(*closed));
    EXPECT_FALSE(reported(*closed)["achieves"]["stats"].contains("score"));
}

TEST(EveryWrite, AStartThatGivesBackAWinsHeartRemindsInWords) {
    // A phone sets a reminder for the hearts, in the player's language; the visitor fails on a text it cannot find.
    MenuVisitor player{{.ulocal = R"({"hearts": {"v": 3, "max": 5, "t": 600, "last": 1700000000},
                                      "ledger": {"level": {"id": 1, "v": 1, "score": 50, "stars": 1, "done": {}}}})",
                        .game = {.platform = DeviceKind::android}}};
    EXPECT_EQ(player.data.hearts().v, 4);
    EXPECT_EQ(player.data.get(udata::level), 2);
}

}  // namespace
}  // namespace tilepop
