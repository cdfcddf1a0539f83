/*
 * Shows the tournament windows answers written by hand, so that each test decides what the server
 * says and when. An entry in replies answers a call at once, while a call named in held waits
 * until the test passes its answer in. The board tests use this to change the list between two
 * pulls, or to answer after a window has closed. The last two tests look at the drawing of a faded
 * list and at the older tournament page, which reports to a recording menu.
 */
#include "scenes/tournament.hpp"

#include "engine/display/rectangle.hpp"
#include "engine/render/drawList.hpp"
#include "menuVisitor.hpp"
#include "scenes/tour/maskedGroup.hpp"
#include "scenes/tour/windows.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace tilepop {
namespace {

class Boards : public testing::Test {
protected:
    /// Twenty players, of whom this one is at `place`, or absent.
    static std::string board(const char* status, int place) {
        // Row n has score n and uid 100 + n, except the player's own: place 2 gives 101, 42, 103
        // and so on. Place 0 matches no row, so the player is absent from the list although "me"
        // still names uid 42.
        std::string rows;
        for (int n = 1; n <= 20; ++n) {
            rows += fmt::format(R"({}{{"uid": {}, "n": {}}})", n > 1 ? "," : "", n == place ? 42 : 100 + n, n);
        }
        return fmt::format(R"({{"status": "{}", "type": "star", "me": {{"uid": 42, "fix": "f"}}, "list": [{}]}})",
                           status, rows);
    }

    // A pull from 1000 to 300 moves down the list, and one from 300 to 1100 goes back up and, at
    // the top, asks for a refresh.
    void pull(float from, float to) {
        player.drag({375, from}, {375, to});
        player.wait(3s);
    }

    MenuVisitor player{{.online = true}};
};

TEST_F(Boards, TheOwnRowIsPinnedToTheEdgeItLeftByUntilARefreshLosesIt) {
    player.replies["cList"] = board("open", 2);
    tour::openRunning(player.shell, {.type = "star"});
    ASSERT_TRUE(player.waitFor("t-line-i.png"));
    EXPECT_FALSE(player.sees("iam-bg.png"));
    pull(1000, 300);
    ASSERT_TRUE(player.sees("iam-bg.png"));
    EXPECT_FLOAT_EQ(player.find("t-line-i.png")->bounds.centre().y, 239 + 58 + 10);

    player.replies["cList"] = board("open", 0);
    // The first pulls may only bring the list back to its top. The loop ends as soon as a second
    // request has gone out, or after five pulls.
    for (int pulls = 0; pulls < 5 && player.sent("cList").size() == 1; ++pulls) pull(300, 1100);
    EXPECT_EQ(player.sent("cList").size(), 2u);
    EXPECT_FALSE(player.sees("iam-bg.png") || player.sees("t-line-i.png"));

    // A refresh that finds the tournament expired closes the window.
    player.replies["cList"] = board("expired", 0);
    pull(300, 1100);
    EXPECT_FALSE(player.reads("menu.close"));
}

TEST_F(Boards, AClosedWindowDropsItsBoardButNotItsPrize) {
    player.held = {"cList", "cFix"};
    player.replies["cFin"] = board("finished", 1);
    tour::openRunning(player.shell, {.type = "star"});
    player.choose("menu.close");
    // The answer comes after the window has closed. Though it says the tournament is finished, it
    // must not go on to ask for the finished board.
    player.answer("cList", board("finished", 1));
    EXPECT_THAT(player.sent("cFin"), testing::IsEmpty());

    tour::openFinished(player.shell, {.type = "star"});
    player.choose("menu.claim");
    // The window is left while the claim is still unanswered, yet the prize must arrive: 100 + 25
    // = 125, and still 125 after a restart.
    player.key(Key::back);
    player.answer("cFix", R"({"status": "ok", "reward": {"gold": 25}})");
    player.wait(4s);
    EXPECT_EQ(player.data.get(udata::gold), 125);
    EXPECT_EQ(player.restarted()->data.get(udata::gold), 125) << "owed once";
}

TEST_F(Boards, AClaimClosesTheWindowWhateverItBrings) {
    player.replies["cFin"] = board("finished", 1);
    // None of these may add gold: the first is an error, the second has a reward but not the
    // status "ok", and the third brings a chest instead.
    for (const char* reply : {R"({"error": "busy"})", R"({"status": "invalid", "reward": {"gold": 25}})",
                              R"({"status": "ok", "reward": {"chest": 1}})"}) {
        player.replies["cFix"] = reply;
        tour::openFinished(player.shell, {.type = "star"});
        player.choose("menu.claim");
        player.wait(3s);
        EXPECT_FALSE(player.sees("t-line-i.png")) << reply;
        EXPECT_EQ(player.data.get(udata::gold), 100) << reply;
    }
    // The chest of the last reply is now waiting to be opened, which is why that reply has to come
    // last.
    EXPECT_TRUE(player.reads("menu.open"));
}

TEST_F(Boards, AMaskFadesTheEndsOfWhatItHoldsAndPaintsNothingItself) {
    const Vec2 size{600, 1000};
    tour::MaskedGroup masked{player.engine.pictures.load("res/mask.jpg"), size};
    // Centred at 667 and 1000 high, the group reaches from 167 to 1167, which the heights sampled
    // below rely on.
    masked.position({375, 667});
    DrawList list;
    list.flatten(masked, player.engine.screen);
    EXPECT_TRUE(list.commands().empty());

    masked.add<Rectangle>(size);
    list.flatten(masked, player.engine.screen);
    // Adds up the opacity of every strip drawn over a height, so a gap shows as 0 and an overlap
    // as too much. A quad has four vertices, and the first stands for its strip.
    const auto opacityAt = [&list](float y) {
        int sum = 0;
        for (const DrawCommand& command : list.commands()) {
            if (command.clip.contains({375, y})) sum += list.vertices()[4 * command.firstQuad].color[3];
        }
        return sum;
    };
    EXPECT_EQ(opacityAt(667.5f), 255);
    // Half opacity lies 20 below the top edge but 200 above the bottom one: the lower fade is much
    // the longer.
    for (const float y : {187.5f, 967.5f}) EXPECT_NEAR(opacityAt(y), 128, 30) << y;
    for (const float y : {167.5f, 1100.5f}) EXPECT_LT(opacityAt(y), 30) << y;
}

// Takes the place of the menu around the page and notes what the page asks of it, in order. The
// spinner is a real one, as the page needs an object to work with.
class RecordingMenu final : public tour::Menu {
public:
    std::vector<std::string> calls;

    explicit RecordingMenu(Shell& shell) : shell_{shell} {}

    Page pageGroup() override { return {shell_.topUI.group, Rect::at({}, shell_.ui.SS)}; }
    void pageCap(Group&, Vec2, const std::string& caption) override { calls.push_back(caption); }
    Spinner& loading(Group& group, Vec2 position) override { return VTeam{shell_}.loading(group, position); }
    void btmMark(std::string_view tab, int count) override { calls.push_back(fmt::format("mark {} {}", tab, count)); }
    void open(std::string_view page, const std::string& id) override {
        calls.push_back(fmt::format("{} {}", page, id));
    }

private:
    Shell& shell_;
};

TEST_F(Boards, TheOlderPageListsCountsDownAndLeadsToPlay) {
    player.replies["tourList"] = fmt::format(
        R"({{"tid": 9, "status": "open", "close": {}, "count": 80, "price": {{"gold": 15}},
             "list": [{{"uid": 1, "rank": 1, "score": 900, "prize": 50}}, {{"uid": 42, "rank": 7, "score": 300}}]}})",
        player.data.now() + 65);
    RecordingMenu menu{player.shell};
    tour::TournamentPage::view(player.shell, menu).activate();
    // The deadline is 65 seconds away, so 01:02 appears about three seconds in, within the five
    // allowed.
    EXPECT_TRUE(player.waitFor(player.text("tour.open", {{"t", "01:02"}}), 5s));
    EXPECT_TRUE(player.sees("***") && player.sees("PRICE: 15") && player.sees("tour-iam.png"));

    const float rowY = player.find("tour-iam.png")->bounds.top;
    // Pulled down from its top, the list must spring back to where it was.
    player.drag({100, 300}, {100, 800});
    player.wait(1s);
    EXPECT_FLOAT_EQ(player.find("tour-iam.png")->bounds.top, rowY);
    player.pick("Your position");
    EXPECT_FLOAT_EQ(player.find("tour-iam.png")->bounds.top, rowY - 232);
    player.pick("PLAY TOURNAMENT");
    EXPECT_THAT(menu.calls, testing::ElementsAre("TOURNAMENT", "mark tournament 0", "mark tournament 0", "tplay 9"));

    // 100 seconds pass the deadline of 65, and the wait of just over a second gives the countdown
    // time to notice.
    player.clock.shift(100);
    player.wait(1100ms);
    EXPECT_EQ(player.sent("tourList").back(), "") << "once its time has passed, it asks again";
}

}  // namespace
}  // namespace tilepop
