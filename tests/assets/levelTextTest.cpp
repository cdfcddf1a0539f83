/*
 * Reads small level texts and compares the line and the reason of the first fault with what is
 * expected. `faultOf` puts a fixed header before a case, reads and checks the result, and turns
 * the fault that stops it into a string. One test lists texts that must fail, the other holds a
 * text that must pass.
 */
#include "assets/levels/checks.hpp"

#include <gmock/gmock.h>

namespace tilepop::assets {
namespace {

/// The first fault of a level whose own lines start at the fourth, as "line: reason".
std::string faultOf(const std::string& lines) {
    try {
        for (const LevelText& level : readEpisode("level Test\nmoves 9\ncolors r g\n" + lines, {{"A", "apple"}})) {
            check(level);
        }
        // A text without a fault gives an empty string, which cannot match a case of the list
        // below, as each of them expects a line number first.
        return "";
    } catch (const LevelFault& fault) {
        return std::to_string(fault.line) + ": " + fault.what();
    }
}

TEST(LevelText, AFaultIsBlamedOnItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"goals 5 r\n ? ?\n ? pear", "6: no kind is called \"pear\""},
        {"goals 5 r\n + A\n flower +", "6: the flower overlaps"},
        {"goals 5 r\n . . + +\n + + flower +\n . flower +", "7: the flower overlaps"},
        {"goals 5 r\n + .\n flower +", "6: the flower reaches into a hole"},
        {"goals 5 r\n ? ?\n case", "6: the case reaches into a hole"},
        {"goals 5 r\n ? +\n ? ?", "5: no large piece covers column 2"},
        {"goals 5 r\n ? box.r3", "5: box cannot take"},
        {"goals 5 r\n ? ice", "5: ice is an add-on"},
        {"goals 5 r\n ? ?|cloud.b5", "5: no cubes of the cloud's colour"},
        {"goals 5 r\n ? ? ? ? ? ? ? ? ? ?", "5: a board has at most"},
        {"goals 5 apple\n ? ?", "4: the goal of apple cannot be met"},
        {"goals 2 b\n ? b", "4: the goal of basic cannot be met"},
        {"goals 2 box.r\n box.r box.g", "4: the goal of box cannot be met"},
        {"goals 2 baloon.?\n ? baloon.r", "4: the goal of baloon cannot be met"},
        {"goals 4 ice\n + ?\n fridge.2 ?|ice", "4: the goal of ice cannot be met"},
        {"goals 1 baloon\n ? baloon.0", "4: a goal of baloon takes one colour"},
        {"goals all yarn\n + +\n yarn.rrgg +", "4: yarn cannot be a goal"},
        {"goals many r\n ? ?", "4: \"many\" is no number"},
        {"goals 5 r\nkey A cheese\n ? ?", "5: A already has a meaning"},
        {"goals 5 r\nshow apple\n ? ?", "5: the board has no apple"},
        {"goals 5 r\ntap groups 1 1\n r r ?", "5: a random cube might join"},
        {"gaols 5 r\n ? ?", "4: no line begins"},
        {" ? ?", "1: the level has no goals"},
    };
    for (const auto& [lines, fault] : cases) EXPECT_THAT(faultOf(lines), testing::StartsWith(fault)) << lines;
}

TEST(LevelText, GoalsMayCountOnWhatDropsInOrIsThrown) {
    // The case above with the same fridge and ice refuses a goal of 4 ice; here 3 must pass, which
    // marks the limit from both sides.
    EXPECT_EQ(faultOf("goals 9 apple, 9 bucket, 3 ice, 9 egg\n + + + ?\n chicken.1 + fridge.2 ?|ice\n A bucket"), "");
}

}  // namespace
}  // namespace tilepop::assets
