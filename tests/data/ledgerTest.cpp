/*
 * Plants saved files as an abrupt end could leave them, restarts the game's data on them and
 * checks that settling the ledger finishes what was pending without paying or charging twice. The
 * main test is a table: each row gives the two saved files and the balances that must follow. The
 * last test drives the ledger directly, with a sale made after it was sealed.
 */
#include "fixture.hpp"

namespace tilepop {
namespace {

using LedgerTest = HubTest;

/// Files as a kill may leave them, and what every start from them must find.
struct Killed {
    const char* what;
    std::string udata;
    std::string ulocal;
    int gold;
    // The defaults describe a player to whom nothing happened, so a row spells out values only as
    // far as the last one that differs.
    int b1 = 0;
    int level = 1;
    int hearts = 5;
    int power = 0;
    int starsEarned = 0;
};

TEST_F(LedgerTest, AStartDoesWhatAKillLeftUndoneAndNothingTwice) {
    package("config", R"({"game": {"episode": {"max": 10}, "powerbar": {"l": 1}}, "powerups": {"b1": {}},
                          "heart": {"max": 5, "time": 600}, "chest": {"1": {"gold": 7}}, "starbox": {"stars": 20}})");
    // Gold starts at 100 and the chest holds 7, so the unopened chest gives 107 and the entry
    // named "x" gives 100 + 7 + 5 = 112. A mark such as "owed3:gold" says that this part is
    // already in the saved gold, so 150 stays 150. A purchase without its price mark is dropped
    // and its heart returned, 4 to 5; with the mark its goods are delivered, or the price is
    // refunded when there are none.
    const std::vector<Killed> cases{
        {"goods owed in full", "{}", R"({"ledger": {"goods": {"3": {"gold": 50, "b1": 2}}}})", 150, 2},
        {"the gold credited and marked, the entry not yet cleared",
         R"({"set": {"gold": 150}, "marks": ["owed3:gold"]})", R"({"ledger": {"goods": {"3": {"gold": 50}}}})", 150},
        {"a chest that was never opened", "{}", R"({"ledger": {"goods": {"4": {"chest": 1, "b1": 1}}}})", 107, 1},
        {"an entry under a name of no number", "{}", R"({"ledger": {"goods": {"x": {"chest": 1, "gold": 5}}}})", 112},
        {"a won level of which nothing happened", R"({"set": {"power": 1}})",
         R"({"hearts": {"v": 4}, "power_bar_status": 1,
             "ledger": {"level": {"id": 2, "v": 1, "score": 90, "stars": 2, "online": false, "done": {}}}})",
         100, 0, 2, 5, 2, 2},
        {"a won level whose last step is marked", R"({"set": {"power": 2, "level": 2}, "marks": ["level2:power"]})",
         R"({"starbox": {"v": 2}, "ledger": {"level": {"id": 2, "v": 1, "stars": 2, "done":
             {"finish": true, "stars": true, "advance": true}}}})",
         100, 0, 2, 5, 2, 2},
        {"a lost level reported", R"({"set": {"power": 3}})",
         R"({"hearts": {"v": 4}, "ledger": {"level": {"id": 5, "v": 1, "stars": 0, "done": {}}}})", 100, 0, 1, 4},
        {"a purchase whose gold was never taken, and its heart given back", "{}",
         R"({"hearts": {"v": 4}, "ledger": {"bought": {"6": {"price": {"gold": 80, "heart": 1}, "goods": {"b1": 3}}}}})",
         100},
        {"a purchase whose gold was taken", R"({"set": {"gold": 20}, "marks": ["bought6:price"]})",
         R"({"ledger": {"bought": {"6": {"price": {"gold": 80}, "goods": {"b1": 3}}}}})", 20, 3},
        {"a price held for a screen that is gone", R"({"set": {"gold": 0}, "marks": ["bought7:price"]})",
         R"({"ledger": {"bought": {"7": {"price": {"gold": 100}, "goods": {}}}}})", 100},
    };
    for (const Killed& killed : cases) {
        files.put(Folder::documents, "udata.orv", killed.udata);
        files.put(Folder::documents, "ulocal.orv", killed.ulocal);
        // The files are planted once per row, outside this loop, so the second start works on what
        // the first one left and would reveal anything credited twice.
        for (int start = 1; start <= 2; ++start) {
            restart();
            data->ledger.settle();
            const std::string label = std::string{killed.what} + ", start " + std::to_string(start);
            EXPECT_EQ(data->get(udata::gold), killed.gold) << label;
            EXPECT_EQ(data->powerups.get("b1"), killed.b1) << label;
            EXPECT_EQ(data->get(udata::level), killed.level) << label;
            EXPECT_EQ(data->hearts().v, killed.hearts) << label;
            EXPECT_EQ(data->get(udata::power), killed.power) << label;
            EXPECT_EQ(data->misc().value("starbox")["v"].integer().value_or(0), killed.starsEarned) << label;
            EXPECT_FALSE(data->misc().value("ledger")["level"].exists()) << label;
            // An absent list and an empty object both count as settled.
            for (const char* entries : {"goods", "bought"}) {
                const umbo::Value owed = data->misc().value("ledger")[entries];
                EXPECT_FALSE(owed.isObject() && owed.size() > 0) << label << ", " << entries;
            }
            EXPECT_TRUE(data->data().marks().empty()) << label;
        }
    }
}

TEST_F(LedgerTest, GoodsDrawnAfterTheQuitAreStillCreditedOnce) {
    data->ledger.seal();
    // The sale comes after the seal on purpose: 100 + 30 must be credited now, and settling after
    // the restart must not add the 30 again.
    const Owed owed = data->ledger.sell({{"gold", 30}}, "late-sale");
    data->ledger.payAll(owed);  // As a purchase credits them.
    EXPECT_EQ(data->get(udata::gold), 130);
    EXPECT_TRUE(data->ledger.sold("late-sale"));
    restart();
    data->ledger.settle();
    EXPECT_EQ(data->get(udata::gold), 130);
}

}  // namespace
}  // namespace tilepop
