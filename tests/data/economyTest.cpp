/*
 * Checks how gold, hearts and boosters are earned and spent on the device, how levels are found,
 * started and finished, and how rewards are drawn and layouts read. The Economy tests drive one
 * hub: a change shows at once in its counters, commit() sends the differences, and restart()
 * begins anew from the files. A method in `held` stays open until answer(), so goods can be spent
 * between the sending and the answer. The last three suites need no hub and call the readers and
 * the draw directly.
 */
#include "fixture.hpp"

namespace tilepop {
namespace {

using testing::ElementsAre;
using Economy = HubTest;

TEST_F(Economy, ARewardReachesGoldAndBoosters) {
    // `b1` stands at both levels and counts as 2, not 3. The `status` is no amount: it is logged
    // and skipped while the rest is credited.
    const auto reward = Goods::read(parsed(R"({"gold": 100, "b1": 2, "powerups": {"b1": 1, "b2": 1}, "status": {}})"));
    data->reward(reward);
    EXPECT_EQ(data->snapshot(reward).value().dump(), R"({"gold":200,"powerups":{"b1":2,"b2":1}})");
    EXPECT_TRUE(system.logged("reward:invalid type"));
}

TEST_F(Economy, APriceIsTakenWholeOrNotAtAll) {
    PriceMap price{{"gold", 50}, {"heart", 1}};
    price.powerups = {{"b1", 1}};
    EXPECT_EQ(data->pay(price).lacking, "powerups");
    // The purchase takes 60 of the 100 gold for three `b1`, which leaves 40, too few for another.
    // The price paid at last takes those 40, one of five hearts and one of the three boosters.
    EXPECT_TRUE(data->powerups.buy("b1"));
    EXPECT_EQ(data->pay(price).lacking, "gold");
    EXPECT_EQ(data->powerups.buy("b1").lacking, "gold");
    EXPECT_FALSE(data->powerups.buy("b99"));

    price.items["gold"] = 40;
    EXPECT_TRUE(data->pay(price));
    restart();
    EXPECT_EQ(data->get(udata::gold), 0);
    EXPECT_EQ(data->hearts().v, 4);
    EXPECT_EQ(data->powerups.values("start"), (Amounts{{"b1", 2}, {"b2", 0}}));
}

TEST_F(Economy, ABoosterUsedInFlightGoesWithTheNextExchange) {
    logIn();
    held = {"powerups"};
    data->reward({{"b1", 3}, {"b2", 1}});
    data->commit();
    data->powerups.use({{"b1", 1}});
    data->commit();
    // The answer names no `b2`, so that count falls to 0. The one `b1` used meanwhile was not part
    // of the request and follows as -1.
    answer("powerups", R"({"b1": 3})");
    EXPECT_EQ(data->powerups.get("b2"), 0);

    data->commit();
    settle();
    data->commit();
    EXPECT_THAT(posted(), ElementsAre("powerups?b1=3&b2=1", "powerups?b1=-1"));
}

TEST_F(Economy, TheServersCountOfBoostersShowsWithWhatWasUsedWhileItWasOut) {
    data->reward({{"b1", 3}});
    data->powerups.use({{"b1", 1}});
    // Of the change, 3 - 1 = 2, the 3 sent are taken off. That leaves -1, and the server's 3 shows
    // as 2.
    data->powerups.apply({{"b1", 3}}, {{"b1", 3}});  // The server heard of the three, not of the one used.
    EXPECT_EQ(data->powerups.get("b1"), 2);
    EXPECT_EQ(data->powerups.delta(), (Amounts{{"b1", -1}}));

    // A request dropped with what it sent leaves the count shown as it was.
    data->powerups.sync();
    data->powerups.use({{"b1", 1}});
    data->powerups.drop();
    EXPECT_EQ(data->powerups.get("b1"), 1);
    EXPECT_EQ(data->powerups.delta(), (Amounts{{"b1", -1}}));
}

TEST_F(Economy, LevelsAreNumberedThroughTheEpisodes) {
    // A record lists `v`, `max`, `loc` and `i`. Level 20 lies past the last, 5, so it keeps its
    // number but gets the place of level 5; numbers below 1 become level 1.
    const std::pair<int, LevelRecord> cases[] = {{2, {2, 5, 1, 2}},    {3, {3, 5, 9, 1}}, {4, {4, 5, 10, 1}},
                                                 {20, {20, 5, 10, 2}}, {0, {1, 5, 1, 1}}, {-3, {1, 5, 1, 1}}};
    for (const auto& [number, record] : cases) EXPECT_EQ(data->level(number), record) << number;
    EXPECT_EQ(data->game.layout(data->level(4)).value().mvs, 101);

    package("layouts", "[");
    restart();
    EXPECT_EQ(data->level(3), LevelRecord{.v = 3});
    EXPECT_FALSE(data->game.layout(data->level(3)));
}

TEST_F(Economy, AnOldBuildLacksEpisodesAndHeroes) {
    device.setDevVersion("1.3");
    EXPECT_EQ(data->Hero(2).value().name, "Fox");

    package("config", R"({"game": {"episodes": {"max": 10, "version": {"9": "1.2", "10": "1.4"}}}})");
    restart();
    // Episode 10 asks for build 1.4, which is newer than 1.3, so the levels end at 3, the last one
    // of episode 9.
    EXPECT_EQ(data->level(1).max, 3);
    EXPECT_FALSE(data->game.prestart(3).error);
    const Game::VersionError error = data->game.prestart(4).error.value();
    EXPECT_EQ(error.build, "1.4");
    EXPECT_EQ(error.play, (LevelRecord{.v = 3, .loc = 9, .i = 1}));
}

TEST_F(Economy, ALevelCostsAHeartThatOnlyAWinReturns) {
    const LevelRecord level = data->level(1);
    data->hearts(-4);
    data->reward({{"b1", 1}, {"b7", 2}});
    // Two `b1` are asked for and one is there, so the start fails without taking the last heart,
    // which the next start needs.
    EXPECT_FALSE(data->game.start(level, {{"b1", 2}}));
    EXPECT_EQ(data->game.start(level, {{"b1", 1}}).value().powerups, (Amounts{{"b4", 0}, {"b7", 2}}));
    EXPECT_EQ(data->powerups.get("b1"), 0);

    EXPECT_FALSE(data->game.finish(level, 10, 0));
    EXPECT_FALSE(data->game.start(level));
    EXPECT_TRUE(data->game.finish(level, 10, 1));
    EXPECT_EQ(data->hearts().v, 1);
}

TEST_F(Economy, ALevelIsReportedWhileLoggedIn) {
    logIn();
    const LevelRecord lastOfEpisode = data->level(2);
    data->game.start(lastOfEpisode);
    data->game.finish(lastOfEpisode, 70, 0, {{"cubes", 9}, {"b1", 0}});
    settle();
    EXPECT_THAT(posted(), ElementsAre("hearts?inc=-1&max=4", "incLevelCount?level=2&loc=1",
                                      "cData?stats[cubes]=9&stats[loc]=2&stats[plays]=1&stats[score]=70",
                                      "setLevels?2[score]=70&2[stars]=0&loc=1"));
}

TEST_F(Economy, TheStarBoxCarriesNothingOver) {
    Texts shown;
    engine.events.listen<StarsEvent>(
        owner, [&](StarsEvent box) { shown.push_back(std::to_string(box.value) + (box.ready ? " ready" : "")); });
    data->starBox.inc(19);
    // 19 and 6 make 25, but the box stops at 20, and the claim empties it to 0 instead of leaving
    // 5.
    data->starBox.inc(6);
    EXPECT_EQ(data->starBox.claim().value().gold(), 5);
    data->starBox.inc(20);
    EXPECT_THAT(shown, ElementsAre("19", "20 ready", "0", "20 ready"));
}

TEST_F(Economy, ALostStarCountIsSavedRaisedToTheLastOpening) {
    // With `v` below the last opening `x` the progress would be 7 - 20 = -13. Raising `v` to 20
    // makes it 0.
    data->misc().set("starbox", umbo::Params{{"v", 7}, {"x", 20}});
    EXPECT_EQ(data->starBox.progress().value().value, 0);
    EXPECT_EQ(data->starBox.storage().dump(), R"({"v":20,"x":20})");
    data->misc().save();
    restart();
    EXPECT_EQ(data->starBox.storage().dump(), R"({"v":20,"x":20})");
}

TEST_F(Economy, TheTimeBoxWaitsFromTheFirstLook) {
    EXPECT_EQ(data->timeBox.progress(100).value().opensAt, 160);
    EXPECT_FALSE(data->timeBox.progress(160).value().ready);
    EXPECT_TRUE(data->timeBox.progress(161).value().ready);
    EXPECT_EQ(data->timeBox.claim().value().gold(), 6);
    EXPECT_EQ(data->timeBox.progress(data->now()).value().opensAt, data->now() + 60);
}

TEST(Rewards, TheEndsOfARangeOrChoiceAreHalfAsLikely) {
    const JsonDocument recipe = parsed(R"({"range": [1, 3], "choice": [10, 20, 40], "powerups": {"a,b,c": 1}})");
    // In 4000 draws an end comes about 1000 times and the middle value about 2000 times. The fixed
    // seed keeps the counts the same from run to run.
    Random random{1};
    Amounts counts;
    for (int i = 0; i < 4000; ++i) {
        const Amounts drawn = drawReward(recipe, random).value().flat();
        for (const auto& [kind, amount] : drawn) ++counts[kind + std::to_string(amount)];
    }
    EXPECT_EQ(counts.size(), 9u);
    for (const char* end : {"range1", "range3", "choice10", "choice40", "a1", "c1"}) {
        EXPECT_NEAR(counts[end], 1000, 100) << end;
    }
    EXPECT_FALSE(drawReward(parsed(R"(["a", "b"])"), random));
}

TEST(Layout, ReadsRowsKeysAndPalette) {
    using Position = LevelLayout::Position;
    // A bare number in place of a row moves on by one more than itself: in `e`, the 2 leads from
    // row 2 to row 5, and 1e9 leaves the board, so the last `[1]` makes no hole. Column 10 is
    // outside as well.
    const LevelLayout layout = LevelLayout::read(parsed(R"({"mvs": 20, "tsk": {"1.3": 25}, "c": [5, "2"], "scr": [[1]],
        "e": [[1, 9, 10], 2, [5], 1e9, [1]], "9.2<10>|30.1": [3, [4, 5]], "|31": [[1]], "32|": [[2]]})"));

    EXPECT_THAT(layout.holes, ElementsAre(Position{1, 1}, Position{9, 1}, Position{5, 5}));
    EXPECT_THAT(layout.colors, ElementsAre(1, 3, 4, 6));
    EXPECT_THAT(layout.goals.at(0).piece.params, ElementsAre(3));
    ASSERT_EQ(layout.placements.size(), 3u);

    const LevelLayout::Placement& full = layout.placements[1];
    EXPECT_THAT(full.piece.value().params, ElementsAre(2, 10));
    EXPECT_EQ(full.addons.at(0).id, "30");
    EXPECT_THAT(full.cells, ElementsAre(Position{4, 5}, Position{5, 5}));
    EXPECT_FALSE(layout.placements[0].piece);
    EXPECT_FALSE(layout.placements[2].piece);
}

TEST(PackagedEconomy, DrawsOnlyWhatTheWindowsCanShow) {
    HeadlessHost host;
    umbo::Log log{host.system};
    const GameConfig config = GameConfig::read({.data = umbo::Device{host.engine, log}.packagedDocument("config")});
    const auto& boosters = config.powerups.value();
    // at() throws for a hero whose power is no booster, which fails the test too.
    for (const HeroRecord& hero : config.heroes) EXPECT_GT(boosters.at(hero.power).price.gold(), 0);

    const JsonView recipes[] = {config.starbox.value().reward, config.timebox.value().reward, config.chest["1"],
                                config.chest["2"]};
    for (int i = 0; i < 200; ++i) {
        const RewardMap reward = drawReward(recipes[i % 4], host.engine.random).value();
        EXPECT_EQ(reward.flat().size(), 3u);
        for (const auto& [id, count] : reward.powerups) EXPECT_TRUE(boosters.contains(id) && count > 0) << id;
    }
}

}  // namespace
}  // namespace tilepop
