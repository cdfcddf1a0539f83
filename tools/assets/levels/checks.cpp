/*
 * Checks that a level's text describes a board that can be set up and won, and throws with a
 * reason where it does not. check goes from the level's basics to its squares, goals and tutorial,
 * running each step under onLine with the line it concerns. The squares share a set of covered
 * cells, by which large pieces and the cells they claim are matched. supplyOf and groupAt serve
 * these checks and other callers alike.
 */
#include "assets/levels/checks.hpp"

#include "assets/levels/kinds.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <regex>
#include <set>

namespace tilepop::assets {
namespace {

using Content = Square::Content;
using Role = KindRules::Role;
using Spot = Grid::Spot;

/// The goals panel has room for no more.
constexpr std::size_t mostGoals = 4;

// The arguments are evaluated even when the condition holds, so they must be valid then too; the
// formatting is done on failure alone.
template <class... Args>
void require(bool holds, fmt::format_string<Args...> reason, Args&&... args) {
    if (!holds) throw std::invalid_argument{fmt::format(reason, std::forward<Args>(args)...)};
}

std::vector<Thing> thingsOn(const Grid& grid) {
    std::vector<Thing> things;
    for (const Spot spot : grid.spots()) {
        const Square& square = grid.at(spot);
        if (square.piece) things.push_back(*square.piece);
        things.insert(things.end(), square.addOns.begin(), square.addOns.end());
    }
    return things;
}

bool holds(const Grid& grid, const std::string& kind) {
    return std::ranges::any_of(thingsOn(grid), [&](const Thing& thing) { return thing.kind == kind; });
}

// How much taking `thing` adds to `goal`. It reads numbers and colours straight out of the
// parameters, relying on the form that checkThing demands.
int yieldOf(const Thing& thing, const Thing& goal) {
    const KindRules& rules = KindRules::of(thing);
    // Skips a leading '<', so both "<3" and "3" yield 3.
    if (rules.throws == goal.kind) return std::stoi(thing.params.substr(thing.params.starts_with('<')));
    if (thing.kind != goal.kind) return 0;
    if (!rules.isColored) return 1;

    // Each of a rack's bowls counts by itself.
    const std::string colors = thing.kind == "bowls" ? thing.params : thing.params.substr(0, 1);
    // Bowls "aab" give 2 to a goal of colour a and 3 to one of any colour. Other coloured kinds
    // count by their first letter alone, so they give 1 or 0.
    return static_cast<int>(goal.params[0] == anyColor ? std::ssize(colors)
                                                       : std::ranges::count(colors, goal.params[0]));
}

bool isEndless(const Thing& goal, const LevelText& level) {
    // A goal without colours has empty parameters, which do not count as any colour.
    const bool takesAnyColor = goal.params.starts_with(anyColor);
    if (goal.kind == "basic") return takesAnyColor || level.uses(goal.params[0]);
    // More drops in only in place of what was taken, and in the goal's colour, which must then be a real one.
    const Role role = KindRules::of(goal).role;
    return (role == Role::falling || role == Role::permanent) && !takesAnyColor && supplyOf(goal, level.grid) > 0;
}

void checkGoal(const LevelText::Goal& goal, const LevelText& level) {
    const Thing& thing = goal.thing;
    const KindRules& rules = KindRules::of(thing);
    require(rules.isGoal, "{} cannot be a goal", thing.kind);
    // Has to precede the counting below, which reads the goal's first letter when the kind is
    // coloured.
    require(thing.params.size() == (rules.isColored ? 1 : 0), "a goal of {} takes {}", thing.kind,
            rules.isColored ? "one colour" : "no parameters");

    const int supply = supplyOf(thing, level.grid);
    // A goal of 12 with 8 on the board passes only if more keep coming. A goal without an amount
    // needs at least one on the board, endless or not.
    const bool canBeMet = goal.amount ? *goal.amount <= supply || isEndless(thing, level) : supply > 0;
    require(canBeMet, "the goal of {} cannot be met: the board gives {}", thing.kind, supply);
}

void checkGoals(const LevelText& level) {
    require(level.goals.size() <= mostGoals, "a level has at most {} goals", mostGoals);
    std::set<std::string> seen;
    for (const LevelText::Goal& goal : level.goals) {
        // Kind and colour together make the key, so one kind may be asked for in two colours.
        require(seen.insert(goal.thing.kind + goal.thing.params).second, "{} is asked for twice", goal.thing.kind);
        checkGoal(goal, level);
    }
}

void checkThing(const Thing& thing, bool asAddOn, const LevelText& level) {
    const KindRules& rules = KindRules::of(thing);
    require((rules.role == Role::addOn) == asAddOn, "{} is {} add-on", thing.kind, asAddOn ? "no" : "an");
    // The whole text must match the pattern, not just a part of it.
    require(std::regex_match(thing.params, std::regex{std::string{rules.params}}),
            "{} cannot take the parameters \"{}\"", thing.kind, thing.params);
    if (thing.kind == "cloud") require(level.uses(thing.params[0]), "no cubes of the cloud's colour ever fall");
}

/// Adds the cells that the piece on `anchor` spreads over to `covered`.
void checkFootprint(Spot anchor, const Grid& grid, std::set<Spot>& covered) {
    // The caller makes sure that there is a piece on `anchor`.
    const Thing& piece = *grid.at(anchor).piece;
    const KindRules& rules = KindRules::of(piece);
    // The anchor is the corner with the lowest x and y: a 2 by 2 piece on (3, 4) claims (4, 4),
    // (3, 5) and (4, 5).
    for (int y = anchor.y; y < anchor.y + rules.height; ++y) {
        for (int x = anchor.x; x < anchor.x + rules.width; ++x) {
            if (Spot{x, y} == anchor) continue;
            const Square& square = grid.at({x, y});
            require(square.content != Content::hole, "the {} reaches into a hole", piece.kind);
            // The insertion fails when an earlier piece has already claimed the cell.
            require(square.content == Content::covered && covered.insert({x, y}).second,
                    "the {} overlaps another piece", piece.kind);
            // Whether such an add-on is placed would depend on the order of the layout's keys.
            require(square.addOns.empty(), "an add-on lies on the {}", piece.kind);
        }
    }
}

void checkSquare(Spot spot, const LevelText& level, std::set<Spot>& covered) {
    const Square& square = level.grid.at(spot);
    for (const Thing& addOn : square.addOns) checkThing(addOn, true, level);
    // Relies on spots() giving an anchor before the cells it covers, as a walk by rising rows and
    // columns does; otherwise the claim would not be in the set yet.
    require(square.content != Content::covered || covered.contains(spot), "no large piece covers column {}", spot.x);
    if (!square.piece) return;
    checkThing(*square.piece, false, level);
    checkFootprint(spot, level.grid, covered);
}

void checkTutorial(const LevelText::Tutorial& tutorial, const Grid& grid) {
    if (tutorial.tap) {
        // Called for what it throws; the group itself is not needed here.
        groupAt(*tutorial.tap, grid);
    } else {
        require(holds(grid, tutorial.kind), "the board has no {} to show", tutorial.kind);
    }
}

// An empty result stands for anything that cannot be tapped as a cube of known colour: no piece,
// another kind, or a cube with an add-on.
std::string colorOfCube(const Square& square) {
    return square.piece && square.piece->kind == "basic" && square.addOns.empty() ? square.piece->params : "";
}

}  // namespace

void check(const LevelText& level) {
    onLine(level.line, [&] {
        require(level.moves > 0, "the level has no moves");
        require(level.colors.size() >= 2, "the level needs two colours or more");
        require(!level.goals.empty(), "the level has no goals");
        require(!level.grid.spots().empty(), "the level has no grid");
    });
    // Lives across all squares, so that a cell can be matched with a piece seen earlier.
    std::set<Spot> covered;
    for (const Spot spot : level.grid.spots()) onLine(level.lineOf(spot), [&] { checkSquare(spot, level, covered); });
    onLine(level.goalsLine, [&] { checkGoals(level); });
    if (level.tutorial) onLine(level.tutorial->line, [&] { checkTutorial(*level.tutorial, level.grid); });
}

int supplyOf(const Thing& goal, const Grid& grid) {
    int supply = 0;
    for (const Thing& thing : thingsOn(grid)) supply += yieldOf(thing, goal);
    return supply;
}

std::vector<Spot> groupAt(Spot spot, const Grid& grid) {
    const std::string color = colorOfCube(grid.at(spot));
    require(!color.empty(), "there is no cube of a given colour to tap");
    std::vector<Spot> group{spot};
    // The group is also the queue: cells appended here are visited in later rounds. Hence the
    // index, as appending may move the vector's contents, and hence the copy of the spot below.
    for (std::size_t i = 0; i < group.size(); ++i) {
        const auto [x, y] = group[i];
        for (const Spot next : {Spot{x - 1, y}, Spot{x + 1, y}, Spot{x, y - 1}, Spot{x, y + 1}}) {
            // Its colour is not known here, so beside any member of the group it would leave the
            // group's size open.
            require(grid.at(next).content != Content::randomCube, "a random cube might join the group to tap");
            // Leaving out cells already in the group also brings the loop to its end.
            if (colorOfCube(grid.at(next)) == color && std::ranges::count(group, next) == 0) group.push_back(next);
        }
    }
    require(group.size() > 1, "the cube to tap stands alone");
    return group;
}

}  // namespace tilepop::assets
