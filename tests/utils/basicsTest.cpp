/*
 * Covers the small helpers the game is built on: text splitting, save files, counters,
 * translations, particle and skeleton effects, and animations. The text helpers are tested on
 * plain values, while most of the rest runs on a Toolkit, whose clock moves only through the
 * waits. Handles are used to see whether an object was removed, since they turn false once it is
 * gone.
 */
#include "toolkitFixture.hpp"
#include "utils/animation.hpp"
#include "utils/complexSem.hpp"
#include "utils/pex.hpp"
#include "utils/saveFiles.hpp"
#include "utils/semaphore.hpp"
#include "utils/upgrade.hpp"

namespace tilepop {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Bare digits are separate numbers, so 12 gives 1 and 2, while brackets keep 10 whole. The bracket
// kinds may be mixed or left open, and in 1<10>x3 the digit after the stray x is lost.
TEST(Splitting, ParametersAreDigitsOrBracketedNumbers) {
    const std::pair<std::string_view, std::vector<int>> cases[] = {
        {"", {}},
        {"123", {1, 2, 3}},
        {"12[10]3", {1, 2, 10, 3}},
        {"1<10>2<20>3", {1, 10, 2, 20, 3}},
        {"1<10>x3", {1, 10}},
        {"[10>]]4", {10, 4}},
        {"a1<2", {1, 2}},
    };
    for (const auto& [text, numbers] : cases) EXPECT_EQ(paramsSplit(text), numbers) << text;
}

TEST(Splitting, EmptyPartsAndWordsVanish) {
    EXPECT_THAT(sepsplit("|a||bc|", '|'), ElementsAre("a", "bc"));
    EXPECT_THAT(sepsplitNumbers("1a23"), ElementsAre(1, 2, 3));
    EXPECT_THAT(sepsplitNumbers("10.x.7", '.'), ElementsAre(10, 7));
}

// The colon is tried first, so 7 is reported with it although the text holds none. 0x10 is no
// number as a whole and splits at x into 0 and 10. Text without a number yields 0 and a plus.
TEST(Splitting, TheFirstSeparatorThatYieldsANumberHolds) {
    const std::tuple<const char*, std::vector<double>, char> cases[] = {
        {"12:05", {12, 5}, ':'}, {"0x10", {0, 10}, 'x'}, {"1.5~2", {1.5, 2}, '~'}, {"7", {7}, ':'}, {"no", {0}, '+'}};
    for (const auto& [text, numbers, pattern] : cases) {
        EXPECT_EQ(split(text).numbers, numbers) << text;
        EXPECT_EQ(split(text).pattern, pattern) << text;
    }
}

TEST(Texts, SecondsAreATimeOfDay) {
    // Whole days are dropped: 25:01:02 becomes 01:01:02.
    EXPECT_EQ(formatSeconds(25h + 62s), "01:01:02");
}

TEST(SaveFiles, AValueIsKeptInBase64) {
    Toolkit kit;
    SaveData(kit.device, jsonOf("[1]"), "slot", "2");
    // loadData returns the stored text as it is, LoadData decodes it. The file name is the name,
    // the suffix and .orv joined.
    EXPECT_EQ(loadData(kit.device, "slot2.orv"), "WzFd");
    EXPECT_EQ(LoadData(kit.device, "slot", "2").dump(), "[1]");
    removeFile(kit.device, "slot2.orv");
    EXPECT_FALSE(LoadData(kit.device, "slot", "2").exists());
}

TEST(Splitting, SearchCountsCharactersOfEveryLength) {
    // The characters before the line break take 1, 2, 3 and 4 bytes, yet it is found at position
    // 5. Positions start at 1 and stay absolute when the search begins later.
    EXPECT_EQ(find_uchar("aя€😀\nb\n", "\n"), 5);
    EXPECT_EQ(find_uchar("aя€😀\nb\n", "\n", 6), 7);
    EXPECT_EQ(find_uchar("aя", "\n"), std::nullopt);
}

TEST(Counters, DrainWheneverALoweringLeavesNothing) {
    int drains = 0;
    Semaphore counter;
    counter.setCallback([&] { ++drains; });
    counter.inc(2);
    counter.dec();
    EXPECT_EQ(drains, 0);
    // Lowering 1 by 3 stops at 0 and counts as a drain. Lowering again at 0 drains once more,
    // hence two.
    counter.dec(3);
    EXPECT_EQ(counter.svalue(), 0);
    counter.dec();
    EXPECT_EQ(drains, 2);
}

TEST(Counters, CallbacksMayChangeTheCounterThatCallsThem) {
    ComplexSem counter;
    Scope owner;
    Scope gone;
    std::string calls;
    const auto note = [&calls](char letter) { return [&calls, letter] { calls += letter; }; };
    counter.addCallback(owner, "replaced", note('x'), Repeat::once);
    // The same owner and name replace the earlier entry together with its Repeat::once, so a is
    // called on every drain.
    counter.addCallback(owner, "replaced", note('a'));
    counter.addCallback(gone, "orphan", note('x'));
    counter.addCallback(
        owner, "meddler",
        [&] {
            EXPECT_TRUE(counter.removeCallback(owner, "removed"));
            // A callback added during a drain waits for the next one. The three drains therefore
            // give a, then ab, then a, and the one-time b is gone afterwards.
            counter.addCallback(owner, "late", note('b'), Repeat::once);
        },
        Repeat::once);
    counter.addCallback(owner, "removed", note('x'));
    gone.reset();

    for (int drain = 0; drain < 3; ++drain) counter.dec();
    EXPECT_EQ(calls, "aaba");
    EXPECT_FALSE(counter.hasCallback(owner, "late"));
}

TEST(Texts, FallBackToEnglishAndThenToTheKey) {
    Toolkit kit{{.device = imaginaryDevice(DeviceKind::simulator, "ru")}};
    Locales& LOC = kit.ui.LOC;
    LOC.set(jsonOf(R"({"en": {"a": "A", "b": "B", "empty": "E"}, "ru": {"a": "Я", "b": "Б", "empty": ""}})"));
    EXPECT_EQ(LOC("b"), "Б");
    // An empty translation is still a translation and does not fall back to English.
    EXPECT_EQ(LOC("empty"), "");

    LOC.set(jsonOf(R"({"ru": {"a": "Ю"}})"));
    // The second set replaced the whole ru table and left en alone. So a is the new Ю, b falls
    // back to the English B, and c, known nowhere, returns its key and is reported.
    EXPECT_EQ(LOC("a") + LOC("b") + LOC("c"), "ЮBc");
    EXPECT_TRUE(kit.missed("text c"));
    EXPECT_FALSE(LOC.load("nowhere.json"));
}

TEST(Texts, ValuesAreInsertedAsTheyAre) {
    Toolkit kit;
    kit.ui.LOC.set(jsonOf(R"({"en": {"t": "${n} {${n}} ${name} ${other}"}})"));
    // Inserted values are not searched again, so the ${n} inside name stays as text, and so does a
    // placeholder without a value.
    EXPECT_EQ(kit.ui.LOC("t", {{"name", "%1${n}"}, {"n", 5}}), "5 {5} %1${n} ${other}");
}

TEST(ParticleFiles, TagsBecomeParameters) {
    // Attribute names are joined to the tag's name, with a capital for colours but not for x and
    // y, while value stands under the tag's name alone. A repeated tag overwrites, a word such as
    // no is dropped, and a life span of 0 becomes 1 under two spellings.
    const ParticleParams params = pex::parse(R"(<?xml version="1.0"?><particleEmitterConfig version="2">
        <texture name="a.png" data="9"/><gravity x="10" y="-0.5"></gravity><startColor red="1" green="no"/>
        <speed value="1" data="3"/><speed value="2"/><particleLifeSpan value="0"/></particleEmitterConfig>)");
    EXPECT_EQ(params.textureFileName, "a.png");
    EXPECT_THAT(params.values, ElementsAre(Pair("gravityx", 10), Pair("gravityy", -0.5), Pair("particleLifeSpan", 1),
                                           Pair("particleLifespan", 1), Pair("speed", 2), Pair("startColorRed", 1)));
}

TEST(ParticleFiles, EverySetOfTheGameHasItsFileAndTexture) {
    Toolkit kit;
    for (const auto& [name, params] : kit.ui.PARTICLE) kit.ui.emitter(kit.stage, name);
    EXPECT_THAT(kit.engine.diagnostics.missing(), testing::IsEmpty());
    EXPECT_EQ(kit.ui.PARTICLE["ballx3"].textureFileName, "res/particles/ball13.png");
    EXPECT_EQ(kit.ui.PARTICLE["strawberry"].values, kit.ui.PARTICLE["apple"].values);
}

TEST(ParticleEffects, RemoveThemselvesOnceAfterTheirLifetime) {
    Toolkit kit;
    kit.ui.PARTICLE["test"].values = {{"duration", 0.5f}, {"particleLifespan", 1}, {"particleLifespanVariance", 0.2f}};
    const auto effects =
        kit.ui.createEmitter(kit.stage, {"test", "test", "none", "test"}, {.stop = true, .durationinc = 300ms});
    // The list ends at the first unknown name, so the test after none is not created.
    ASSERT_EQ(effects.list.size(), 2u);
    effects.list[0]->start();
    effects.list[1]->start({.keep = true});
    kit.wait(1950ms);
    ASSERT_TRUE(effects.list[0]);
    // The lifetime is 0.5 + 1 + 0.2 s plus the extra 0.3 s, 2 s in all. Starting again at 1.95 s
    // must not extend it: the effect is gone at 2.05 s, while the kept one remains.
    effects.list[0]->start();
    kit.wait(100ms);
    EXPECT_FALSE(effects.list[0]);
    EXPECT_TRUE(effects.list[1]);
}

TEST(Skeletons, PauseAndGoByGroup) {
    Toolkit kit;
    SkeletonOptions options{.dir = "res/heroes/Cat/", .name = "Cat", .animation = "Begin_in", .loop = false};
    const Handle piece = kit.ui.loadSkeleton(kit.stage, options);
    options.groupId = "hero";
    const Handle hero = kit.ui.loadSkeleton(kit.stage, options);
    std::vector<std::string> completed;
    hero->onComplete = [&](const std::string& animation) { completed.push_back(animation); };

    hero->pause();
    kit.wait(3s);
    EXPECT_THAT(completed, testing::IsEmpty());
    hero->resume();
    kit.wait(3s);
    EXPECT_THAT(completed, ElementsAre("Begin_in"));

    // A skeleton made without a group belongs to board; the one in the hero group survives.
    kit.ui.destroyAllSkeletons("board");
    EXPECT_FALSE(piece);
    EXPECT_TRUE(hero);
}

TEST(Animation, AShakeLeavesTheObjectAsItFoundItHoweverItEnds) {
    Toolkit kit;
    Group& object = kit.ui.createGroup(kit.stage, {.x = 7});
    int done = 0;
    const auto start = [&] {
        shake(kit.ui.tweens, object, 8, 400ms, {.x = 10, .rotation = 30}, [&] { ++done; });
        kit.wait(50ms);
        EXPECT_NE(object.rotation, 0);
    };
    start();
    // The three shakes end in three ways: the first is replaced by the second, the second is cut
    // off by cleanTimed, and the third runs out. Each must call back once and restore x and
    // rotation.
    start();
    cleanTimed(kit.engine);
    start();
    kit.wait(400ms);
    EXPECT_EQ(done, 3);
    EXPECT_EQ(object.x, 7);
    EXPECT_EQ(object.rotation, 0);
}

TEST(Animation, APulseSwellsAndSettles) {
    Toolkit kit;
    Group& object = kit.stage.add();
    pulse(kit.engine.tweens, object);
    kit.wait(190ms);
    EXPECT_NEAR(object.xScale, 1.2, 0.01);
    kit.wait(200ms);
    EXPECT_EQ(object.xScale, 1);
}

TEST(Animation, AThrowRisesFallsAndReturnsToItsHeight) {
    Toolkit kit;
    Group& object = kit.ui.createGroup(kit.stage, {.y = 500});
    int direction = 0;
    // The object climbs dy from 500 to 450, then falls to 500 + 2.5 * 50 = 625. At the end it is
    // put back at its starting height, with dx kept.
    throwObject(kit.engine, object,
                {.dir = 1, .dx = 80, .dy = 50, .relativeDrop = 2.5, .onComplete = [&](int dir) { direction = dir; }});
    kit.wait(300ms);
    EXPECT_NEAR(object.y, 450, 5);
    kit.wait(280ms);
    EXPECT_NEAR(object.y, 625, 20);
    kit.wait(50ms);
    EXPECT_EQ(direction, 1);
    EXPECT_EQ(object.position(), Vec2(80, 500));
    EXPECT_EQ(object.xScale, 1);

    const Handle thrown = object;
    throwAndRemove(kit.engine, object);
    kit.wait(650ms);
    EXPECT_FALSE(thrown);
}

}  // namespace
}  // namespace tilepop
