/*
 * Plays the achievements of the data layer against scripted server replies. Statistics gather
 * locally, are sent by a commit and are laid over the server's count until then; a claim has to
 * wait for them. `replies` holds answers given at once, while requests named in `held` stay open
 * until the test answers them, which lets it fix the order of events.
 */
#include "fixture.hpp"

namespace tilepop {
namespace {

using testing::ElementsAre;

struct AchievesTest : HubTest {
    Texts answers;

    void claim() {
        // `answers` gathers errors and rewards alike, in the order in which the claims are
        // settled.
        data->achieves.claim("plays", 1, owner, [this](const Achieves::Claimed& result) {
            answers.push_back(result.error.value_or(result.reward.value().dump()));
            return false;
        });
    }

    AchieveItem plays() { return data->achieves.progress().value().items.at("plays"); }
};

TEST_F(AchievesTest, EachStatisticIsCombinedOnceByItsMethod) {
    data->achieves.inc({{"plays", 1}, {"loc", 5}, {"fast", 30}, {"untracked", 1}});
    const Amounts sent = data->achieves.dirty();
    EXPECT_EQ(sent, (Amounts{{"plays", 1}, {"loc", 5}, {"fast", 30}}));

    data->achieves.inc({{"plays", 2}, {"loc", 7}, {"fast", 40}});
    // Takes off only what was sent, although more has come in since: 2 remain of `plays`, and
    // nothing of `fast`, as the later 40 does not displace the 30 already sent.
    data->achieves.uninc(sent);
    EXPECT_EQ(data->achieves.dirty(), (Amounts{{"plays", 2}, {"loc", 7}}));
}

TEST_F(AchievesTest, UnsentStatisticsAreLaidOverTheServersCount) {
    EXPECT_EQ(plays().next.value().r.flat(), (Amounts{{"gold", 20}, {"heart", 1}}));
    // `v` holds the current count and the target. With 2 unsent plays 7 becomes 9, still short of
    // 10; 3 more reach it and open the claim.
    replies["achieves"] = R"({"plays": {"i": 0, "n": 2, "next": {"i": 1, "r": {"gold": 20}, "v": [7, 10]}}})";
    logIn();
    int claims = -1;
    engine.events.listen<AchievesEvent>(owner, [&](AchievesEvent event) { claims = event.claims; });

    data->achieves.inc({{"plays", 2}});
    EXPECT_EQ(plays().next.value().v.current, 9);
    EXPECT_EQ(claims, 0);
    data->achieves.inc({{"plays", 3}});
    EXPECT_EQ(plays().claim.value().v, 10);
    EXPECT_EQ(plays().claim.value().r.gold(), 20);
    EXPECT_EQ(claims, 1);
}

TEST_F(AchievesTest, AClaimWaitsForAllStatistics) {
    // Made before the login, so it is answered with `connect` and posts nothing.
    claim();
    logIn();
    held = {"achieves"};
    data->achieves.inc({{"plays", 9}});
    data->commit();
    // Comes after the commit, so it travels in a request of its own, and the claim has to wait for
    // both.
    data->achieves.inc({{"plays", 1}});
    claim();
    for (const char* reply :
         {"{}", "{}", R"({"status": "ok", "reward": {"gold": 20}, "item": {"i": 1}, "data": {"gold": 7}})"}) {
        settle();
        ASSERT_TRUE(http.answer("achieves", ScriptedHttp::ok(reply)));
    }
    settle();

    EXPECT_THAT(posted(), ElementsAre("achieves?stats[plays]=9", "achieves?stats[plays]=1", "achieves?claim=plays:1"));
    EXPECT_THAT(answers, ElementsAre("connect", R"({"gold":20})"));
    EXPECT_EQ(plays().i, 1);
    // The balance is the 7 from the reply's own data; the reward of 20 is not added on top.
    EXPECT_EQ(data->get(udata::gold), 7);
}

TEST_F(AchievesTest, ARefusedClaimResyncsAndALostLoginEndsTheWait) {
    logIn();
    held = {"achieves", "data"};
    claim();
    answer("achieves", R"({"status": "early"})");
    EXPECT_THAT(posted(), ElementsAre("achieves?claim=plays:1", "data"));

    // Waits behind the `data` request that is still open, so the lost login has to answer it.
    claim();
    data->srv().disconnect();
    EXPECT_THAT(answers, ElementsAre("early", "connect"));
}

TEST_F(AchievesTest, AClaimBehindASyncThatALostLoginHeldGoesOnWhateverTheNextLoginSaysOfThePlayer) {
    logIn();
    held = {"data"};
    data->sync();
    data->achieves.inc({{"plays", 1}});
    data->achieves.commit();
    data->srv().disconnect();
    answer("data", "{}");

    // The next login names no player that can be read, yet it is one: what waits in the queue goes.
    replies["connect"] = R"({"uid": 1e300, "token": "secret", "api": "device", "connected": "device"})";
    // No integer type holds a uid of 1e300, yet the token and the connection are given.
    data->start();
    settle();
    ASSERT_TRUE(data->connected());
    claim();
    settle();
    EXPECT_THAT(posted(), testing::Contains("achieves?stats[plays]=1"));
    // The claim is answered exactly once; which answer it gets is left open.
    EXPECT_EQ(answers.size(), 1U);
}

}  // namespace
}  // namespace tilepop
