/*
 * Plays the shop and the rewarded videos as a customer would: a Customer is started against a
 * server object, taps what it sees, and its gold, hearts and requests are compared before and
 * after. State passes between customers through the server they share or through the files of an
 * earlier one, which stands for a restart. Answers take time, so a wait comes before checks that
 * depend on one.
 */
#include "core/windows/shop.hpp"

#include "customer.hpp"
#include "data/purchase.hpp"
#include "drive/commands.hpp"

#include <gmock/gmock.h>

namespace tilepop {
namespace {

using testing::ElementsAre;

// An answer without an integer "moves" becomes -1, which no real count of moves can equal.
int movesLeft(Customer& player) {
    return JsonDocument::parse(drive::runCommand(player, "board")).value()["moves"].integer().value_or(-1);
}

// The argument is a change, not a new value: with 5 hearts it adds -5 and leaves 0.
void loseAllHearts(Customer& player) {
    player.data.hearts(-player.data.hearts().v);
    player.wait(2s);
}

// The threshold is inclusive, so 250 keeps the pack of 250 gold, and a shortfall of 1000 that no
// pack covers still leaves the largest one.
TEST(Shop, ListsThePacksThatCoverAShortfallFromTheCheapest) {
    const std::map<std::string, PackRecord> packs{{"a", {.value = {{"gold", 500}}, .price = "$19.99"}},
                                                  {"b", {.value = {{"gold", 250}}, .price = "4.99 EUR"}},
                                                  {"c", {.value = {{"gold", 100}}, .price = "0,99"}}};
    EXPECT_THAT(packOrder(packs, 0), ElementsAre("c", "b", "a"));
    EXPECT_THAT(packOrder(packs, 250), ElementsAre("b", "a"));
    EXPECT_THAT(packOrder(packs, 1000), ElementsAre("a"));
}

TEST(Shop, SellsAPackOnAPhoneAndTheServerAddsItsUnlimitedHearts) {
    const server::Server server = generousServer();
    Customer player{server, {.platform = DeviceKind::ios}};
    const int before = player.gold();
    player.pick("icon-shop.png");

    player.pickFirstPack();
    player.pick("Cancel");
    EXPECT_TRUE(player.sees("did not go through"));
    EXPECT_EQ(player.gold(), before);

    player.pickFirstPack();
    player.pick("Buy");
    player.wait(2s);
    const PackRecord& pack = player.shell.purchase.packs().at("multi").at("1");
    EXPECT_EQ(player.gold(), before + pack.value.gold());
    EXPECT_EQ(nonZero(player.data.powerups.snapshot(pack.value.powerups)), pack.value.powerups);
    EXPECT_TRUE(player.data.hearts().expire);
    EXPECT_TRUE(player.shell.purchase.q().empty());
    EXPECT_THAT(player.engine.diagnostics.missing(), testing::IsEmpty());

    // Starts without the first customer's files, so an equal balance has to come through the
    // server.
    Customer reinstalled{server, {.platform = DeviceKind::ios}};
    EXPECT_EQ(reinstalled.gold(), player.gold());
}

TEST(Shop, AnOfflineOrderSurvivesARestartAndReachesTheServerOnce) {
    const server::Server server = generousServer();
    Customer offline{server, {.online = false}};
    const int before = offline.gold();
    offline.pick("icon-shop.png");
    offline.pickFirstPack();
    EXPECT_GT(offline.gold(), before);

    // The files carry the unsent order over. One request shows that it went out, and equal gold
    // that the pack was not added a second time.
    Customer online{server, {.files = offline.files.memory}};
    EXPECT_EQ(online.http.sentTo("/order").size(), 1u);
    EXPECT_EQ(online.gold(), offline.gold());
    EXPECT_TRUE(online.data.hearts().expire);

    Customer later{server, {.files = online.files.memory}};
    EXPECT_TRUE(later.http.sentTo("/order").empty());
    EXPECT_EQ(later.gold(), offline.gold());
}

TEST(Shop, MeetsAShortfallOrClosesTheOfferWithItself) {
    const server::Server server = generousServer();
    Customer player{server, {.online = false}};
    // Without gold the refill cannot be paid for, so its price button leads to the shop.
    ASSERT_TRUE(player.data.pay({{"gold", player.gold()}}));
    loseAllHearts(player);
    const int price = player.data.cfg().game.refillPrice.gold();
    const auto openShop = [&] {
        player.tap({player.shell.ui.centerX - 132, player.shell.topUI.bars.base + 68});
        player.pick(std::to_string(price));
        EXPECT_TRUE(player.sees(player.text("menu.shop")));
    };

    openShop();
    player.pick(player.text("menu.close"));
    EXPECT_FALSE(player.sees(player.text("game.nohearts")));
    EXPECT_EQ(player.data.hearts().v, 0);

    openShop();
    player.pickFirstPack();
    const Packs& packs = player.shell.purchase.packs();
    const PackRecord& bought = packs.at("multi").at(packOrder(packs.at("multi"), price).front());
    // The balance started at 0, so this difference shows that the purchase also paid for the
    // refill that led to the shop.
    EXPECT_EQ(player.gold(), bought.value.gold() - price);
    EXPECT_EQ(player.data.hearts().v, 5);
    EXPECT_FALSE(player.sees("buy-btn.png") || player.sees(player.text("game.nohearts")));
}

TEST(Video, GivesAHeartOnlyWhenItIsWatchedToTheEnd) {
    const server::Server server = generousServer();
    Customer player{server, {.platform = DeviceKind::android}};
    loseAllHearts(player);
    const auto startVideo = [&] {
        player.tap({player.shell.ui.centerX - 132, player.shell.topUI.bars.base + 68});
        player.pick("video.png");
    };

    startVideo();
    player.pick("Skip");
    EXPECT_EQ(player.data.hearts().v, 0);
    EXPECT_FALSE(player.sees("video.png"));
    // A skipped video leaves its window open without the offer, so it has to be closed before the
    // next try.
    player.pick("close-btn.png");

    startVideo();
    player.wait(5s);
    EXPECT_EQ(player.data.hearts().v, 1);
    EXPECT_FALSE(player.sees(player.text("game.nohearts")));
}

TEST(Video, GivesMovesWhenTheyHaveRunOut) {
    const server::Server server = generousServer();
    Customer player{server};
    const int before = player.gold();
    player.runOutOfMoves();
    player.pick("video.png");
    player.wait(3s);
    // The moves had run out, so the count now equals the video's gift alone.
    EXPECT_EQ(movesLeft(player), player.data.cfg().game.admoves);
    EXPECT_EQ(player.gold(), before);
}

}  // namespace
}  // namespace tilepop
