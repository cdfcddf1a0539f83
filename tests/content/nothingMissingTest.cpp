// Play reaches only some of what the game can ask for, so these tests read the names off its source text. Names that it
// joins from parts are listed here as families.

#include "app/app.hpp"
#include "core/shell.hpp"
#include "drive/game.hpp"
#include "engine/display/skeletonView.hpp"
#include "engine/json.hpp"
#include "sourceCode.hpp"
#include "umbo/device.hpp"
#include "utils/ui.hpp"

#include <gmock/gmock.h>

namespace tilepop {
namespace {

/// Where the code spells a name out: in an argument of whatever follows `opening`.
struct Place {
    std::string_view opening;
    // Commas are counted from the end of `opening`, so an opening that already holds the first
    // argument shifts the count: argument 1 after `addPicture(ui, ` is the third of the call.
    int argument = 0;
};

// Starts a game for each test and reads the source text beside it. A test either expects an asset
// outright or just asks the game for it; in the second case the verdict comes from the destructor,
// which wants the engine's list of missing things to be empty.
class NothingIsMissing : public testing::Test {
protected:
    drive::Game game;
    // `shell` and `ui` refer into `game`, so `game` has to be declared before them.
    Shell& shell = game.app().shell();
    Ui& ui = shell.ui;
    const SourceCode code;

    // Runs after the test's body and before the members are destroyed, so the game can still be
    // asked.
    ~NothingIsMissing() override { EXPECT_THAT(game.engine.diagnostics.missing(), testing::IsEmpty()); }

    /// A place that yields nothing is out of date, and would let everything pass.
    Names spelledAt(const std::vector<Place>& places) const {
        Names names;
        for (const auto& [opening, argument] : places) {
            Names found = code.arguments(opening, argument);
            // Has to come before the merge, which moves names out of `found` and could leave it
            // empty.
            EXPECT_FALSE(found.empty()) << "no name follows " << opening;
            names.merge(found);
        }
        return names;
    }

    // The families are added as they stand. Unlike a place, a family that the code no longer uses
    // goes unnoticed, and its names are still demanded.
    Names namesOf(const std::vector<Place>& places, const std::vector<std::string>& families) const {
        Names names = spelledAt(places);
        for (const std::string& family : families) names.merge(expand(family));
        return names;
    }

    // A picture counts as present when it is a frame of an atlas or an image of its own.
    bool hasPicture(const std::string& path) { return ui.atx.frame(path) || ui.hasImage(path); }
};

const std::string tournaments = "{star,c1,c2,c3,c4,c5,c6,b1,b2,b3}";

TEST_F(NothingIsMissing, Pictures) {
    // Loads the team's sheet under the prefix that the checks below use for its frames.
    ui.atx.load("res/tx-team.png", "res/team/");
    // A choice may be empty: `res/art/{,e/}{1..8}.jpg` stands for 16 paths, 1 to 8 directly in the
    // folder and 1 to 8 under `e/`.
    Names paths = namesOf({}, {"res/art/{,e/}{1..8}.jpg",
                               "res/gameplay/addons/cloud/{1..6}.png",
                               "res/gameplay/gameObjects/apple/{1..4}.png",
                               "res/gameplay/gameObjects/{cheese,orange}/{1..3}.png",
                               "res/gameplay/gameObjects/strawberry/{1,2}.png",
                               "res/gameplay/gameObjects/sausage/{1..4}.png",
                               "res/gameplay/gameObjects/baloons/{0..7}.png",
                               "res/gameplay/gameObjects/bowls/{1..6}.png",
                               "res/gameplay/gameObjects/box/{0..6}.png",
                               "res/gameplay/gameObjects/box/cross{1,2}.png",
                               "res/gameplay/icons/{is,ibowls}/{1..7}.png",
                               "res/gameplay/icons/{ibaloons,ibox}/{0..7}.png",
                               "res/gameplay/icons/{bubble,cage,ice,fish,scase,case,ibox,sausage,fishcan,jar}.png",
                               "res/gameplay/icons/{ring,flower,can,slug,cheese,apple,strawberry,cloud,orange,egg}.png",
                               "res/gameplay/pieces/balls/{0..6}.png",
                               "res/menu/achieves/{p,p-bg,p-fg,panel-t,panel-c,panel-b}.png",
                               "res/menu/achieves/{g,y}btn-{l,c,r}.png",
                               "res/menu/currency/b{1..10}.png",
                               "res/menu/currency/{gold,heart,star,chest,marker-n,marker-ok,marker-plus}.png",
                               "res/menu/events/" + tournaments + ".png",
                               "res/menu/events/{bg-active,bg-ready}{,-s}.png",
                               "res/menu/events/{star-add1,star-add2,gallery}.png",
                               "res/menu/options/i-{music,sound,notif}.png",
                               "res/menu/options/obtn-{l,c,r}{,p}.png",
                               "res/menu/shop/multi{1..4}.png",
                               "res/menu/window/bbg{,-wc}{,1}.png",
                               "res/menu/window/{btn,ibtn,tbtn}-{g,y}-{l,c,r}.png",
                               "res/menu/window/ibtn-{g,y,fb}-{l,c,r}d.png",
                               "res/particles/blotjam{1..6}.png"});
    for (const std::string& literal : code.literals()) {
        const bool isPicture = literal.ends_with(".png") || literal.ends_with(".jpg");
        // Only a literal that is a whole path can be looked up as it is; a bare file name says
        // nothing of its folder.
        if (isPicture && literal.starts_with("res/")) paths.insert(literal);
    }
    // These helpers are given a bare name, so folder and extension are put back here: `gold` after
    // `currencyIcon(` becomes `res/menu/currency/gold.png`.
    const std::pair<Place, std::string> folders[] = {
        {{"currencyIcon("}, "res/menu/currency/"}, {{"eventImage("}, "res/menu/events/"},
        {{"optionsImage("}, "res/menu/options/"},  {{"addPart("}, "res/menu/window/"},
        {{"addPicture(ui, ", 1}, "res/menu/"},     {{"teamImage("}, "res/team/"},
    };
    for (const auto& [place, folder] : folders) {
        for (const std::string& name : spelledAt({place})) {
            // A name that ends in a slash is a folder and no picture of its own.
            if (!name.ends_with('/')) paths.insert(folder + name + ".png");
        }
    }
    // Here the literal has to bring its own extension, as none is added.
    for (const std::string& debris : spelledAt({{"throwOff(", 1}})) paths.insert("res/gameplay/pieces/" + debris);
    for (const std::string& path : paths) EXPECT_TRUE(hasPicture(path)) << path;

    // The small windows and the team's pages each have a helper of this name.
    for (const std::string& name : spelledAt({{"addPicture("}, {"addPicture(", 1}})) {
        // The text does not tell which helper a call means, so a picture in either folder will do,
        // and the name may be the first or the second argument.
        EXPECT_TRUE(hasPicture("res/menu/window/" + name + ".png") || hasPicture("res/team/" + name + ".png")) << name;
    }
    // Nothing is expected of the result; the fixture's destructor judges what the sheet could not
    // give.
    for (const std::string& cube : expand("{s,b1,b2,b3}/{1..6}")) ui.cubeSheet.frame(cube);
}

TEST_F(NothingIsMissing, SoundsAndMusic) {
    const JsonDocument catalogue = ui.device.packagedDocument("sounds");
    // The space or dot before `sound` and the space before `offer(` keep the search from matching
    // the tail of a longer identifier.
    const Names played = namesOf({{"audio().play("}, {"audio.play("}, {" sound = "}, {".sound = "}, {" offer(", 1}},
                                 {"{star,addstar,slot}{1..3}", "{gold,heart}"});
    for (const std::string& name : played) EXPECT_TRUE(catalogue["sound"][name].isObject()) << name;
    // Leaves the verdict to the destructor as well, by having the music loaded.
    for (const std::string& name : namesOf({{"playMusic("}}, {"game{1,2}"})) ui.audio.preloadMusic(name);
}

TEST_F(NothingIsMissing, ParticleSets) {
    const Names sets = namesOf({{".emitter(", 1}, {".createEmitter(", 1}, {" burst("}},
                               {"{c,s,ball,ballx}{1..6}", "{box,boxx}{0..6}", "{stars,mstars}{,blue}", "play{1..4}"});
    for (const std::string& set : sets) EXPECT_TRUE(ui.PARTICLE.contains(set)) << set;
}

// Works in two passes: first it loads the skeletons that the code names and gathers their
// animations in `known`, then it looks up the animations that the code plays. An animation passes
// if some skeleton has it, not necessarily the one that plays it.
TEST_F(NothingIsMissing, SkeletonsAndTheirAnimations) {
    Names known;
    const auto load = [&](const std::string& folder, const std::string& name) {
        const auto data = ui.skeletons.createSkeletonData(folder, name, 1)->data;
        // A failed ASSERT leaves the lambda alone, so the remaining skeletons are still loaded and
        // reported.
        ASSERT_TRUE(data) << folder << name;
        for (const auto& animation : data->animations) known.insert(animation.name);
    };
    for (const SourceCode& options : code.statementsFrom("{.dir")) {
        for (const std::string& folder : options.arguments(" = ")) {
            // Every ` = ` in the statement is searched, the one after `.name` included, so the
            // slash at the end is what tells a folder from a name.
            if (!folder.ends_with('/')) continue;
            for (const std::string& name : options.arguments(".name = ")) load(folder, name);
        }
    }
    for (const SourceCode& call : code.statementsFrom(" perform")) {
        // The opening swallows `board`, so arguments 1 and 2 are the third and fourth of the call:
        // the folder and the skeleton's name.
        for (const std::string& folder : call.arguments("(board, ", 1)) {
            for (const std::string& name : call.arguments("(board, ", 2)) load("res/skeletons/" + folder + "/", name);
        }
    }
    for (const HeroRecord& hero : shell.data.Heroes()) load("res/heroes/" + hero.name + "/", hero.name);

    // The last place counts from the bracket, with `board` as 0. Folder and name are then 2 and 3,
    // and the animation after them is 4.
    Names played = spelledAt({{".animation = "},
                              {"AnimationByName(", 1},
                              {"playThenLoop(", 1},
                              {"playThenLoop(", 2},
                              {"playOut("},
                              {"playOutBlocking("},
                              {"playHero("},
                              {"playInTurn("},
                              {" perform(", 4}});
    played.erase("Activation");  // Only the ending of a rocket's.
    // Puts the names in whole, six for the rockets, because the code joins them from parts and the
    // search passes such parts over.
    played.merge(expand("Rocket{Horizon,Vertically}_{Activation,Hover_loop,loop}"));
    played.merge(expand("{Bomb,Spinner}_{Hover_loop,loop}"));
    for (const std::string& animation : played) EXPECT_TRUE(known.contains(animation)) << animation;
}

TEST_F(NothingIsMissing, TextsInEveryLanguage) {
    const JsonDocument locales = ui.device.packagedDocument("locales");
    // Keys come from four sources: calls of `LOC(`, families, packaged tables, and literals that
    // merely look like keys.
    Names keys = namesOf(
        {{"LOC("}}, {"{booster.d,menu.ptitle}.b{1..10}", "ch.{n,d,d1}." + tournaments,
                     "ch.status.{open,view,claim,closed,finished,expired}", "fb.{connect,invite,permissions}.{cap,btn}",
                     "menu.episode.{1..8}", "menu.ptitle.{gold,heart}", "resolve.text.{new,switch}",
                     "team.status.{joined,requested,full,forbidden,failed,vailed}.c",
                     "team.status.{joined,requested,full,youfull,forbidden,failed,invalid}.d"});
    for (const HeroRecord& hero : shell.data.Heroes()) keys.insert("menu.hero." + hero.name);
    const JsonDocument achieves = ui.device.packagedDocument("achieves");
    // An achievement with the id `plays` needs `ach.plays.c` and `ach.plays.d0`.
    for (const auto& [id, row] : achieves.members()) keys.merge(expand("ach." + std::string{id} + ".{c,d0}"));
    const JsonDocument help = ui.device.packagedDocument("help");
    for (const auto& [step, hint] : help.members()) {
        for (const char* field : {"title", "desc"}) {
            // Either field of a hint may be absent or no text, and then asks for no key.
            if (const auto key = hint[field].text()) keys.insert(std::string{*key});
        }
    }

    // Keys also lie in tables: take whatever begins like one, but for the names of loggers, files and families.
    Names areas;
    for (const auto& [key, text] : locales["en"].members()) {
        // Each English key is demanded too, so a text that exists in English alone fails for
        // Russian.
        keys.emplace(key);
        // The area is the part up to and including the first dot, `menu.` for `menu.hero.x`.
        // Without a dot npos + 1 wraps to 0 and the area is empty, so literals without a dot count
        // as keys only if some English key has none either.
        areas.emplace(key.substr(0, key.find('.') + 1));
    }
    // Holds back literals of the scan below only; a key already gathered above stays demanded.
    const Names notKeys = namesOf({{".px("}}, {"game.orv", "tour.{fin,list}", "fb.{connect,invite,permissions}"});
    for (const std::string& literal : code.literals()) {
        const bool beginsLikeKey = areas.contains(literal.substr(0, literal.find('.') + 1));
        if (beginsLikeKey && !notKeys.contains(literal)) keys.insert(literal);
    }

    for (const char* language : {"en", "ru"}) {
        for (const std::string& key : keys) EXPECT_TRUE(locales[language][key].text()) << language << ' ' << key;
    }
}

}  // namespace
}  // namespace tilepop
