/*
 * Checks how the player's record keeps local changes until the server confirms them, and how it is
 * written to and read from the saved files. Several tests restart the data in between, so that
 * what they then read comes from the files and not from memory. Others plant broken or foreign
 * content first and expect defaults in its place.
 */
#include "fixture.hpp"

namespace tilepop {
namespace {

using testing::ElementsAre;
using StorageTest = HubTest;

TEST_F(StorageTest, KeepsIncrementsApartFromConfirmedValues) {
    std::vector<int> announced;
    engine.events.listen<CurrencyEvent>(owner, [&](CurrencyEvent event) { announced.push_back(event.gold); });
    data->set(udata::gold, 150);
    data->set(udata::gold, 150);
    data->max(udata::level, 3);
    data->max(udata::level, 2);
    data->save();

    // Setting 150 a second time changes nothing, so one event is expected.
    EXPECT_THAT(announced, ElementsAre(150));
    // Gold is kept as the confirmed 100 plus an increment of 50, while the level is stored as the
    // plain value 3; the attempt to lower it to 2 had no effect.
    EXPECT_EQ(device.dataLoad("udata.orv"), R"({"delta":{"gold":50,"level":3},"inc":{"gold":50},)"
                                            R"("set":{"changes":0,"gold":100,"hero":1,"level":3,"power":0}})");
    restart();
    EXPECT_EQ(data->get(udata::gold), 150);
    EXPECT_EQ(data->data().delta().inc, (Amounts{{"gold", 50}}));
}

TEST_F(StorageTest, ChangesAfterACommitSurviveItsAnswer) {
    struct Case {
        StorageKey<int> key;
        int sent, later, answered, value;
        std::optional<int> pending;
    };
    // Gold merges as a sum: 90 was sent and 95 set later, so the answer 90 leaves 5 pending and
    // the value is 90 + 5. The level keeps the higher side, so an answer of 8 beats the local 7
    // and leaves nothing pending. The hero keeps a later local choice, and takes the answer when
    // there was none.
    const Case cases[] = {{udata::gold, 90, 95, 90, 95, 5}, {udata::gold, 90, 90, 500, 500},
                          {udata::level, 6, 7, 6, 7, 7},    {udata::level, 6, 7, 8, 8},
                          {udata::hero, 2, 3, 2, 3, 3},     {udata::hero, 2, 2, 4, 4}};
    Storage& record = data->data();
    for (const Case& c : cases) {
        record.reset();
        record.set(c.key, c.sent);
        const Storage::Commit commit = record.delta();
        record.set(c.key, c.later);
        record.apply(umbo::Value{Amounts{{c.key.name, c.answered}}}, commit);

        EXPECT_EQ(record.get(c.key), c.value) << c.key.name;
        EXPECT_EQ(record.delta().data, (c.pending ? Amounts{{c.key.name, *c.pending}} : Amounts{})) << c.key.name;
    }
}

TEST_F(StorageTest, ADefaultLeavesAStoredRefusalAlone) {
    data->notifications(false);
    restart();
    // The stored value is false, which must not be mistaken for a missing one and replaced by the
    // default.
    data->misc().def(ulocal::notifications_active);
    EXPECT_FALSE(data->notifications());
    EXPECT_EQ(data->misc().def(ulocal::player_name), "Player");
    EXPECT_TRUE(data->misc().has("player_name"));
}

TEST_F(StorageTest, ADamagedFileIsKeptAside) {
    files.put(Folder::documents, "udata.orv", R"({"set": {"gold": 9)");
    restart();
    // Saving before the checks shows that a fresh record does not cost the player the damaged
    // text, which stays in the ".bad" copy.
    data->save();
    EXPECT_EQ(data->get(udata::gold), 100);
    EXPECT_EQ(device.dataLoad("udata.orv.bad"), R"({"set": {"gold": 9)");
}

TEST_F(StorageTest, ASaveWritesOnlyWhatChanged) {
    // This save and restart bring the file and the record into agreement, the state from which
    // "nothing changed" is measured.
    data->set(udata::gold, 150);
    data->save();
    restart();
    // Stands for the file as the record last wrote it; only a write can replace it.
    const auto untouched = [this] { return device.dataLoad("udata.orv") == "kept"; };
    files.put(Folder::documents, "udata.orv", "kept");
    data->save();
    EXPECT_TRUE(untouched()) << "nothing changed since the file was read";

    data->set(udata::gold, 170);
    data->save();
    EXPECT_FALSE(untouched());
    files.put(Folder::documents, "udata.orv", "kept");
    // The value leaves 170 and returns to it, so the comparison has to be with what was last
    // written, not with whether a setter ran.
    data->set(udata::gold, 160);
    data->set(udata::gold, 170);
    data->save();
    EXPECT_TRUE(untouched()) << "changed and back since the last write";

    data->set(udata::gold, 180);
    data->save();
    restart();
    EXPECT_EQ(data->get(udata::gold), 180);
}

TEST_F(StorageTest, WrongTypesAndHugeNumbersReadAsAbsent) {
    files.put(Folder::documents, "udata.orv", R"({"set": {"gold": 1e300, "level": "9", "hero": -4}, "inc": [1]})");
    files.put(Folder::documents, "ulocal.orv", R"({"hearts": {"v": 1, "max": [], "next": 1e99}, "powerups": 4,
        "achieves": {"list": {"plays": {"next": {"v": 3}}, "loc": 1}, "stats": []}, "starbox": "x", "name": {}})");
    files.put(Folder::documents, "config.orv", R"({"config": {"v": 3, "data": 7}})");
    restart();
    data->fireAll();

    EXPECT_EQ(data->get(udata::gold), 100);
    EXPECT_EQ(data->level().v, 1);
    EXPECT_FALSE(data->Hero());
    EXPECT_EQ(data->hearts().max, 5);
    // With one heart out of five and an unreadable time for the next, the wait starts afresh at
    // 600 seconds from now.
    EXPECT_EQ(data->hearts().next, data->now() + 600);
    EXPECT_TRUE(data->game.start(data->level()));
}

}  // namespace
}  // namespace tilepop
