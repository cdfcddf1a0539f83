#include "menuVisitor.hpp"
#include "scenes/gameParams.hpp"

#include <gmock/gmock.h>

namespace tilepop {
namespace {

/// A player whose levels are won or lost at a word, since only the way in and the way out matter here.
class Traveller : public MenuVisitor {
public:
    std::vector<GameParams> starts;

    explicit Traveller(const VisitOptions& options = {}) : MenuVisitor{options} {
        engine.scenes.add("scenes.gameplay", [this](Group& parent) -> Scene& { return parent.add<Level>(*this); });
    }

    void start() {
        pick("play-btn.png");
        choose("menu.play");
        wait(300ms);
    }

    void finish(int stars) {
        const GameParams params = starts.back();
        create123StarsWnd(shell, shell.topUI,
                          {.stars = stars,
                           .score = stars > 0 ? std::optional{1000} : std::nullopt,
                           .plevel = params.level,
                           .onstart = stars > 0 ? StartLevel{} : params.onstart,
                           .onclose = [this](bool) { shell.topUI.openPage("home"); }});
    }

    void win() {
        start();
        finish(3);
        choose("menu.continue");
        wait(4s);
    }

    bool offers(int level) const { return sees(text("menu.playlevel", {{"n", level}})); }

private:
    struct Level : Scene {
        Traveller& player;

        explicit Level(Traveller& traveller) : player{traveller} {}
        void willShow(const SceneParams& params) override { player.starts.push_back(params.as<GameParams>()); }
        void didShow(const SceneParams&) override { player.shell.topUI.removeFade(); }
    };
};

TEST(HomeJourney, AWinReturnsTheHeartAndAdvances) {
    Traveller player;
    player.start();
    EXPECT_EQ(player.scene(), "scenes.gameplay");
    EXPECT_EQ(player.data.hearts().v, 4);

    player.finish(3);
    player.choose("menu.continue");
    EXPECT_TRUE(player.offers(1));
    player.click("play-btn.png");
    EXPECT_FALSE(player.reads("menu.selectbooster")) << "input is blocked while the stars fly";

    player.wait(4s);
    EXPECT_FALSE(player.shell.topUI.isBlocked());
    EXPECT_TRUE(player.sees("3/20"));
    EXPECT_EQ(player.data.hearts().v, 5);
    EXPECT_TRUE(player.restarted()->sees(player.text("menu.playlevel", {{"n", 2}})));
}

TEST(HomeJourney, AReplayTakesAHeartAndTheBoostersChosenForIt) {
    Traveller player{{.udata = R"({"gold": 1000})"}};
    player.start();
    player.finish(0);
    player.pick("currency/b3.png");
    player.pick(std::to_string(player.data.powerups.config("b3")->price.gold()));
    const int held = player.data.powerups.get("b3");
    player.choose("menu.replay");

    ASSERT_EQ(player.starts.size(), 2u);
    EXPECT_EQ(player.starts[1].bonuses, (Amounts{{"b3", 1}}));
    EXPECT_EQ(player.data.powerups.get("b3"), held - 1);
    EXPECT_EQ(player.data.hearts().v, 3);
}

TEST(HomeJourney, AStartWithoutHeartsOffersARefillAndComesBack) {
    Traveller player{{.config = R"({"game": {"refill": {"price": {"gold": 70}}}})"}};
    player.data.hearts(-5);
    player.start();
    EXPECT_TRUE(player.reads("game.nohearts"));
    player.pick("70");
    EXPECT_EQ(player.data.get(udata::gold), 30);
    EXPECT_EQ(player.restarted()->data.hearts().v, 5);

    player.choose("menu.play");
    EXPECT_EQ(player.starts.size(), 1u);
}

TEST(HomeJourney, TheStreakUnlocksGrowsAndIsLostWithAnAbandonedLevel) {
    Traveller player{{.config = R"({"game": {"powerbar": {"l": 1}}})"}};
    player.win();
    EXPECT_TRUE(player.reads("game.unlockpowerbar"));
    player.choose("menu.ok");
    player.win();
    player.start();
    EXPECT_EQ(player.starts.back().bonuses, (Amounts{{"b1", 1}, {"b2", 1}}));
    EXPECT_EQ(player.restarted()->shell.powerBar.level(), 0);
}

TEST(HomeJourney, AfterTheLastLevelThePageWaitsForMore) {
    Traveller player{{.udata = R"({"level": 6})", .config = R"({"game": {"episode": {"max": 2}}})"}};
    player.win();
    player.pick("play-btn.png");
    EXPECT_FALSE(player.reads("menu.selectbooster"));
    EXPECT_EQ(player.data.get(udata::level), 6);

    const MenuVisitor updated{
        {.udata = R"({"level": 6})", .ulocal = player.files.memory.at({Folder::documents, "ulocal.orv"})}};
    EXPECT_EQ(updated.data.get(udata::level), 7);
    EXPECT_TRUE(updated.sees("res/art/3.jpg"));
}

TEST(HomeJourney, TeamsAreAnnouncedOnce) {
    Traveller player{{.config = R"({"team": {"level": 2}})"}};
    player.win();
    player.choose("menu.gotit");
    player.win();
    EXPECT_FALSE(player.reads("team.unlocked.c"));
    EXPECT_TRUE(player.sees("marker-red.png"));
}

TEST(HeroJourney, ANewHeroIsPointedAtAndChosenInAPickerThatWrapsAround) {
    Traveller player{{.config = R"({"hero": [{"name": "Cat", "power": "b7", "l": 1},
        {"name": "Bunny", "power": "b8", "l": 2}, {"name": "Fox", "power": "b10", "l": 12}]})"}};
    player.win();
    player.pick("play-btn.png");
    EXPECT_TRUE(player.waitFor("harrow.png"));

    // Before the hero has appeared.
    player.click("btn-hero.png");
    player.click("window/arrow.png");
    EXPECT_TRUE(player.sees(player.text("menu.winlevel", {{"l", 11}})));
    EXPECT_FALSE(player.reads("menu.select"));

    player.pick("window/arrow.png");
    player.choose("menu.select");
    EXPECT_EQ(player.shell.getHero().name, "Bunny");
    EXPECT_TRUE(player.reads("menu.selectbooster"));
    EXPECT_EQ(player.shell.backKey.attached(), 1);
    player.wait(2s);
    EXPECT_FALSE(player.sees("harrow.png"));
}

}  // namespace
}  // namespace tilepop
