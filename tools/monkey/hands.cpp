/*
 * Turns the monkey's dice into touches, keys and longer errands. Presses go through `aimAt`, which
 * picks a target in reach and remembers where it has aimed, so that rarely used places get their
 * turn. The errands build on these presses or hand the board to the bot. Nothing here checks
 * whether an action had any effect.
 */
#include "monkey/hands.hpp"

#include "bot/player.hpp"
#include "core/gameplay/board.hpp"
#include "core/shell.hpp"
#include "drive/level.hpp"
#include "engine/widgets/textField.hpp"
#include "monkey/aim.hpp"

namespace tilepop::monkey {
namespace {

/// Of this many targets in reach, the least used is taken.
constexpr int targetsCompared = 3;
constexpr int secondFinger = 1;
// A number of its own keeps this finger apart from the others, so it can stay down while they tap.
constexpr int spareFinger = 2;
constexpr int longestBotTurn = 120 * 60;

bool isTextField(const Node& node) {
    return dynamic_cast<const TextField*>(&node) != nullptr;
}

// Tabs would lead away from the page that is being worked on.
bool isControlButNoTab(const Node& node) {
    return isControl(node) && !dynamic_cast<const Tab*>(node.parent());
}

}  // namespace

Vec2 Hands::anywhere() {
    const Rect& screen = game().engine.screen.visible();
    const Vec2 offset{screen.width() * dice_.between(-0.5f, 0.5f), screen.height() * dice_.between(-0.5f, 0.5f)};
    return screen.centre() + offset;
}

// Shuffles the shown targets, then compares the first three in reach by how often their places
// were aimed at. With uses of 4, 1 and 2 the second is taken and its count becomes 2. When nothing
// is in reach, the result is a random point and no count changes.
Vec2 Hands::aimAt(bool (*wanted)(const Node&)) {
    std::vector<Node*> targets = shownNodes(game().engine.stage, wanted);
    dice_.shuffle(targets);

    Vec2 chosen = anywhere();
    int* fewestUses = nullptr;
    int compared = 0;
    for (const Node* target : targets) {
        const auto point = reach(game().engine, *target);
        if (!point) continue;
        // Places are squares of 20 units in a scene: (45, 130) and (59, 139) both fall into square
        // (2, 6) and share a count. A new square starts at 0. The pointer kept below stays valid
        // because a `std::map` does not move its entries when it grows.
        int& uses = timesAimedAt_[{game().scene(), static_cast<int>(point->x) / 20, static_cast<int>(point->y) / 20}];
        if (!fewestUses || uses < *fewestUses) {
            fewestUses = &uses;
            chosen = *point;
        }
        if (++compared == targetsCompared) break;
    }
    if (fewestUses) ++*fewestUses;
    return chosen;
}

void Hands::pressControl() {
    game().tap(aimAt(isControl));
}

void Hands::pressTwoControls() {
    Input& input = game().engine.input;
    const Vec2 first = aimAt(isControl);
    const Vec2 second = aimAt(isControl);
    input.touch(TouchPhase::began, first);
    input.touch(TouchPhase::began, second, secondFinger);
    input.touch(TouchPhase::ended, first);
    // Both fingers are down before the first lifts. With 0 frames the second lifts before the game
    // has moved on; with 60, whatever the first press set off is well under way.
    game().frames(dice_.oneOf({0, 1, 10, 60}));
    input.touch(TouchPhase::ended, second, secondFinger);
}

void Hands::touchSomething() {
    game().tap(aimAt(takesTouches));
}

void Hands::tapAnywhere() {
    game().tap(anywhere());
}

void Hands::drag() {
    const Vec2 from = aimAt(takesTouches);
    const Vec2 to = anywhere();
    game().drag(from, to, Millis{dice_.range(20, 600)});
}

void Hands::moveSpareFinger() {
    using enum TouchPhase;
    // `began` and `ended` are listed twice to come up twice as often. The phase does not depend on
    // the one before, so a finger may lift that never came down.
    const TouchPhase phase = dice_.oneOf({began, began, moved, ended, ended, cancelled});
    game().engine.input.touch(phase, aimAt(takesTouches), spareFinger);
}

void Hands::turnWheel() {
    const Vec2 point = anywhere();
    game().engine.input.wheel(point, dice_.between(-8, 8));
}

void Hands::pressBack() {
    game().key(dice_.oneOf({Key::back, Key::escape}));
}

void Hands::type() {
    // Without a text field in reach this taps a random point, and the typing follows all the same.
    if (!game().system.textEntryOn) game().tap(aimAt(isTextField));
    game().type(dice_.oneOf<std::string>({"Ann", "The Poppers", "e", "Ёжик в тумане", "😀", "   ", "a&b=c%zz+",
                                          "\"'<b>${n}\\", "\n\t", "\xff\xc3", "12", std::string(300, 'W')}));
    using enum Key;
    game().key(dice_.oneOf({enter, enter, other, backspace, erase, left, right, home, end}));
}

void Hands::attendToTeam() {
    game().click("icon-team.png");
    game().wait(500ms);
    // Ends early when a press leaves the team page, and does nothing if the click above did not
    // lead there.
    for (int steps = dice_.range(5, 40); steps > 0 && game().scene() == "scenes.team"; --steps) {
        if (dice_.chance(0.25)) {
            type();
        } else {
            game().tap(aimAt(isControlButNoTab));
        }
        game().wait(dice_.oneOf({50ms, 400ms, 700ms}));
    }
}

void Hands::headForLevel() {
    // A name that is not on offer is passed over without a wait, so the errand can start from any
    // point on the way.
    const auto follow = [this](const std::string& name) {
        if (game().click(name)) game().wait(1200ms);
    };
    const Shell& shell = world_.shell();
    follow("icon-home.png");
    follow(shell.ui.LOC("menu.playlevel", {{"n", shell.getCurrentLevel()}}));
    follow(shell.ui.LOC("menu.play"));
}

void Hands::playWell() {
    Board* board = drive::boardOf(game());
    // Outside a level, or while the board is blocked, this does nothing, so it may be called at
    // any time.
    if (!board || board->gate.isBlocked) return;
    const bot::Style style{
        .seed = dice_.seed(), .hurry = dice_.oneOf({0.0, 0.05, 0.2}), .leaveAfter = dice_.range(60, longestBotTurn)};
    // The bot knows nothing of windows over the board, so its complaints mean nothing here.
    bot::Player{game(), *board, style}.play();
}

}  // namespace tilepop::monkey
