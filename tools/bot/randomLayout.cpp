/*
 * Fills a level layout by chance: holes first, then a few kinds of pieces, then covered cubes,
 * with goals picked along the way. One set of taken cells is shared by all three steps, so nothing
 * overlaps. A step that finds its place occupied gives up instead of trying again, so the drawn
 * counts are upper limits. All choices come from the caller's generator, so adding, dropping or
 * reordering a draw changes the levels that existing seeds give.
 */
#include "bot/randomLayout.hpp"

#include "core/gameplay/task.hpp"
#include "engine/random.hpp"

#include <algorithm>
#include <bitset>

namespace tilepop::bot {
namespace {

using Part = LevelLayout::Part;
using Position = LevelLayout::Position;

// With `{15, small, 2, 0, 2, true}` a piece gets two numbers from 0 to 2, say 0 and 2, which
// become the text "02" and the params {0, 2}.
struct Recipe {
    int id;
    GridPos sizes{1, 1};
    /// How many numbers it takes, and their range.
    int numbers = 0;
    int lowest = 0;
    int highest = 0;
    bool hasColor = false;
};

constexpr GridPos small{1, 1};
constexpr GridPos large{2, 2};

constexpr Recipe pieces[]{
    {0},                         // An empty cell.
    {1, small, 1, 1, 6, true},   // basic
    {2, small, 1, 0, 6, true},   // baloon
    {6},                         // bucket
    {7},                         // smallCase
    {8, {2, 1}},                 // case
    {9},                         // ironBox
    {10, {4, 1}, 1, 0, 1},       // sausage
    {11, large},                 // fishCan
    {12},                        // jar
    {13},                        // ring
    {14, large},                 // flower
    {15, small, 2, 0, 2, true},  // box
    {16},                        // smallCan
    {17},                        // slug
    {18, large, 5, 1, 6, true},  // bowls
    {19},                        // cheese
    {20},                        // apple
    {21},                        // strawberry
    {23},                        // orange
    {24},                        // egg
    {25, large, 4, 2, 5},        // yarn
    {26, large, 1, 0, 9},        // chicken
    {27, {1, 2}, 1, 0, 9},       // fridge
    {28, large, 1, 0, 9},        // penguin
    {29, large, 1, 0, 9},        // pig
};

constexpr Recipe addOns[]{{3}, {4}, {5}, {22, small, 2, 1, 6}};  // bubble, cage, ice, cloud

// Good for one layout: `layout_` and `taken_` fill up during `design` and are not reset.
class Designer {
public:
    explicit Designer(Random& random) : random_{random} {}

    LevelLayout design() {
        layout_.mvs = random_.range(5, 25);
        random_.shuffle(layout_.colors);
        // Shuffled before the cut, so that any colours can remain and not just the first ones.
        layout_.colors.resize(random_.range(2, 5));
        for (int left = random_.range(0, 10); left > 0; --left) digHole();
        for (int left = random_.range(1, 8); left > 0; --left) scatter(random_.pick(pieces));
        for (int left = random_.range(0, 12); left > 0; --left) coverCube();
        // Keeps the goals from being empty when each kind was passed over.
        if (layout_.goals.empty()) layout_.goals.push_back({"1.7", {"1", "7", {7}}, 60});
        return layout_;
    }

private:
    static constexpr std::size_t mostGoals = 4;

    bool oneIn(int chances) { return random_.range(1, chances) == 1; }

    /// Finds room and takes it.
    std::optional<Position> claim(GridPos sizes) {
        // Cells count from 1, and the upper bound keeps the whole piece inside the grid: one that
        // is 2 wide starts at `gridSize - 1` at the latest.
        const Position anchor{random_.range(1, gridSize - sizes.x + 1), random_.range(1, gridSize - sizes.y + 1)};
        Cells wanted;
        for (int dx = 0; dx < sizes.x; ++dx) {
            // Cell (1, 1) is bit 0 and each column takes `gridSize` bits, so a 2 by 2 piece there
            // claims bits 0, 1, `gridSize` and `gridSize + 1`.
            for (int dy = 0; dy < sizes.y; ++dy) wanted.set((anchor.x + dx - 1) * gridSize + anchor.y + dy - 1);
        }
        if ((wanted & taken_).any()) return std::nullopt;
        taken_ |= wanted;
        return anchor;
    }

    Part partOf(const Recipe& recipe) {
        Part part{.id = std::to_string(recipe.id)};
        for (int i = 0; i < recipe.numbers; ++i) {
            part.params.push_back(random_.range(recipe.lowest, recipe.highest));
            // The numbers are joined without a separator, which stays unambiguous while `highest`
            // is at most 9.
            part.text += std::to_string(part.params.back());
        }
        return part;
    }

    void digHole() {
        if (const auto place = claim(small)) layout_.holes.push_back(*place);
    }

    void scatter(const Recipe& recipe) {
        for (int left = random_.range(1, recipe.sizes == small ? 6 : 2); left > 0; --left) {
            if (const auto place = claim(recipe.sizes)) add(partOf(recipe), *place, oneIn(5) ? 1 : 0);
        }
        // Runs even if no piece found room, so a goal may ask for something the board does not
        // start with.
        considerGoal(recipe);
    }

    void coverCube() {
        if (const auto place = claim(small)) add({.id = "1"}, *place, random_.range(1, 2));
    }

    // `layers` must not exceed the number of add-ons, or `resize` would append default recipes
    // with id 0. The shuffle and cut also ensure that no add-on covers the same piece twice.
    void add(const Part& piece, Position place, int layers) {
        LevelLayout::Placement placement{.key = piece.id, .piece = piece, .cells = {place}};
        std::vector<Recipe> covers{std::begin(addOns), std::end(addOns)};
        random_.shuffle(covers);
        covers.resize(layers);
        for (const Recipe& cover : covers) {
            placement.addons.push_back(partOf(cover));
            if (oneIn(6)) considerGoal(cover);
        }
        layout_.placements.push_back(std::move(placement));
    }

    void considerGoal(const Recipe& recipe) {
        Part wanted{.id = std::to_string(recipe.id)};
        const auto isSame = [&](const LevelLayout::Goal& goal) { return goal.piece.id == wanted.id; };
        // The chance comes last, so a kind without a task, or a full list of goals, uses up no
        // random number.
        if (!Task::exists(wanted.id) || layout_.goals.size() == mostGoals || oneIn(3)) return;
        if (std::any_of(layout_.goals.begin(), layout_.goals.end(), isSame)) return;
        if (recipe.hasColor) wanted = {wanted.id, "7", {7}};
        layout_.goals.push_back({wanted.id, wanted, random_.range(1, 6)});
    }

    using Cells = std::bitset<std::size_t{gridSize} * gridSize>;

    Random& random_;
    LevelLayout layout_;
    Cells taken_;
};

}  // namespace

LevelLayout randomLayout(Random& random) {
    return Designer{random}.design();
}

}  // namespace tilepop::bot
