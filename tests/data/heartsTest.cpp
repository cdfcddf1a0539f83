/*
 * Follows the count of hearts through time, restarts and an exchange with the server. The fixture
 * notes the count of each HeartsEvent in order, and the tests compare that list with the records
 * from hearts(), and in places with the reminder or the posts.
 */
#include "fixture.hpp"

namespace tilepop {
namespace {

using testing::ElementsAre;

struct Hearts : HubTest {
    std::vector<int> announced;
    const EpochSeconds start = clock.now();

    Hearts() {
        engine.events.listen<HeartsEvent>(owner, [this](const HeartsEvent& event) { announced.push_back(event.v); });
    }
};

TEST_F(Hearts, ComeBackOnAGridAlsoWhileTheGameIsClosed) {
    EXPECT_EQ(data->hearts().v, 5);
    // Only the 5 that exist can go, and 5 * 600 gives the reminder at 3000.
    EXPECT_EQ(data->hearts(-9).delta, -5);
    EXPECT_EQ(reminders.pending["hearts"], start + 3000);
    clock.shift(599);
    EXPECT_EQ(data->hearts().v, 0);

    restart();
    // 599 + 701 = 1300 seconds: two hearts are back, at 600 and 1200, and the third is due at
    // 1800.
    clock.shift(701);
    EXPECT_EQ(data->hearts().next, start + 1800);
    clock.shift(100'000'000);
    const HeartsRecord full = data->hearts();
    EXPECT_EQ(full.last, start + 3000);
    EXPECT_EQ(full.next, std::nullopt);
    EXPECT_EQ(full.delta, 0);
    EXPECT_THAT(announced, ElementsAre(0, 2, 5));
    EXPECT_FALSE(reminders.pending.contains("hearts"));
}

TEST_F(Hearts, AnAbsurdLimitAndALongAbsenceAreOneStep) {
    HeartsRecord record{.v = 0, .max = 1'000'000'000, .t = 1, .next = 0};
    EXPECT_TRUE(record.refill(900'000'000));
    // One heart at second 0 and one at each of the next 900,000,000.
    EXPECT_EQ(record.v, 900'000'001);
    EXPECT_FALSE(record.refill(-900'000'000));
}

TEST_F(Hearts, ThoseAboveTheLimitAreTakenBackAtTheNextRead) {
    data->reward({{"heart", 2}});
    // The read takes back 7 - 5 = 2, which cancels the unsent reward.
    EXPECT_EQ(data->hearts().delta, 0);
    EXPECT_THAT(announced, ElementsAre(7, 5));
}

TEST_F(Hearts, AChangeMadeInFlightSurvivesTheAnswerAndFollows) {
    logIn();
    announced.clear();
    held = {"hearts"};
    data->hearts(-1);
    data->hearts(-2);
    EXPECT_THAT(announced, ElementsAre());

    replies["hearts"] = R"({"v": 2, "max": 5, "t": 600, "extra": "kept"})";
    // The server's 4 does not know of the -2 yet, so the hub shows 4 - 2 = 2.
    answer("hearts", R"({"v": 4, "max": 5, "t": 600})");
    // The second change follows at once, and the server's answer to it says the same.
    EXPECT_THAT(announced, ElementsAre(2, 2));
    EXPECT_EQ(data->misc().value("hearts")["extra"].text(), "kept");
    EXPECT_FALSE(data->hearts().delta);
    EXPECT_THAT(posted(), ElementsAre("hearts?inc=-1&max=4", "hearts?inc=-2&max=2"));
}

}  // namespace
}  // namespace tilepop
