/*
 * Turns text rows into a live board and back, so that tests can state and compare boards as words.
 * `layoutOf` makes a level of the rows, `lay` builds it and then adds the bonuses that a layout
 * cannot name, and `play` also starts it and lets it settle. `at` and `rows` translate the other
 * way. Positions count from 1 at the lower left, while rows are listed from the top down.
 */
#include "boardFixture.hpp"

#include "assets/levels/grid.hpp"
#include "bot/invariants.hpp"
#include "core/gameplay/gameObject/basic.hpp"
#include "core/gameplay/gameObject/bonus/bomb.hpp"
#include "core/gameplay/gameObject/bonus/fan.hpp"
#include "core/gameplay/gameObject/bonus/line.hpp"
#include "utils/upgrade.hpp"

#include <nlohmann/json.hpp>

namespace tilepop {
namespace {

// With three rows, y = 1 reads `rows[2]` and y = 3 reads `rows[0]`. Cells above the rows, or to
// the right of a short one, read as holes.
std::string wordAt(const Rows& rows, GridPos pos) {
    if (pos.y > std::ssize(rows)) return ".";
    const std::vector<std::string> words = sepsplit(rows[rows.size() - pos.y], ' ');
    return pos.x <= std::ssize(words) ? words[pos.x - 1] : ".";
}

bool isBonus(std::string_view word) {
    return std::isupper(word.front());
}

// Layouts cannot name bonuses, so their cells start empty and get them afterwards.
void placeBonusOf(std::string_view word, Cell& cell) {
    // The first letter chooses the bonus, and in "F.3" the character at index 2 gives colour 3.
    // Add-ons of the layout are on the cell before the bonus arrives, so it has to be told of them
    // at the end.
    Board& board = cell.board;
    if (word.front() == 'H') board.place<Line>(cell, Direction::horizontal);
    if (word.front() == 'V') board.place<Line>(cell, Direction::vertical);
    if (word.front() == 'B') board.place<Bomb>(cell);
    if (word.front() == 'F') board.place<Fan>(cell, word.at(2) - '0');
    cell.go()->onAddonAdded();
}

std::string wordFor(const Cell& cell) {
    if (cell.isEmpty()) return "_";
    if (const auto* cube = cell.goAs<Basic>()) return {assets::colorLetters[cube->color() - 1]};
    if (const auto* line = cell.goAs<Line>()) return line->dir() == Direction::horizontal ? "H" : "V";
    if (const auto* fan = cell.goAs<Fan>()) return "F." + std::to_string(*fan->type);
    return cell.goAs<Bomb>() ? "B" : std::string{cell.go()->name()};
}

}  // namespace

LevelLayout BoardTest::layoutOf(const Rows& rows, const Rules& rules) const {
    assets::Grid grid;
    for (const std::string& row : rows) {
        std::vector<std::string> words = sepsplit(row, ' ');
        for (std::string& word : words) {
            // "B|ice" becomes "_|ice" and keeps its add-on. In "F.3" there is no bar, so `find`
            // gives `npos` and the whole word is replaced.
            if (isBonus(word)) word.replace(0, word.find('|'), "_");
        }
        grid.addRow(words);
    }

    LevelLayout layout = LevelLayout::read(JsonDocument{grid.layout(OBJ)});
    layout.mvs = rules.moves;
    layout.colors = rules.colors;
    for (const auto& [name, amount] : rules.goals) {
        const assets::Thing goal = assets::Thing::read(name);
        layout.goals.push_back({name, {goal.id(OBJ), goal.params, paramsSplit(goal.params)}, amount});
    }
    return layout;
}

Board& BoardTest::lay(const Rows& rows, const Rules& rules) {
    Board& built = *build(layoutOf(rows, rules), rules.seed);
    for (Cell* cell : built.grid.cells()) {
        const std::string word = wordAt(rows, cell->pos);
        if (isBonus(word)) placeBonusOf(word, *cell);
    }
    return built;
}

Board& BoardTest::play(const Rows& rows, const Rules& rules) {
    lay(rows, rules).start();
    wait(200ms);
    settle();
    return board();
}

Cell& BoardTest::cell(GridPos pos) const {
    if (Cell* found = board().grid.at(pos)) return *found;
    throw std::out_of_range{"there is no such cell"};
}

void BoardTest::tapCell(GridPos pos) {
    const Vec2 point = cell(pos).bgGroup.localToContent();
    press(point);
    release(point);
}

void BoardTest::strike(GridPos pos, Source source) {
    // The hit must fall between the two gate calls: closing the block is what ends the turn and
    // lets the board collapse.
    board().gate.incBlocking();
    cell(pos).remove(source);
    board().gate.decBlocking();
}

void BoardTest::settle() {
    // A failed assertion leaves just this function, so the calling test still runs on.
    ASSERT_TRUE(waitUntil([this] { return bot::isAtRest(board()); }, 60s)) << "the board does not come to rest";
    EXPECT_EQ(bot::brokenInvariant(board()), "");
}

std::string BoardTest::at(GridPos pos) const {
    if (!board().grid.at(pos)) return ".";
    std::string word = wordFor(cell(pos));
    for (const AddOn* addOn : cell(pos).addOns()) word.append("|").append(addOn->name());
    return word;
}

Rows BoardTest::rows() const {
    const GridPos corner = board().grid.highest();
    Rows found;
    // Goes from the highest row down, so the result can be compared with the `Rows` a board was
    // laid from.
    for (int y = corner.y; y >= 1; --y) {
        std::string& row = found.emplace_back(at({1, y}));
        for (int x = 2; x <= corner.x; ++x) row += " " + at({x, y});
    }
    return found;
}

int BoardTest::left(const std::string& goal) const {
    for (const Task* task : tasks.tasks()) {
        if (task->spec.key == goal) return task->count();
    }
    throw std::invalid_argument{"no goal is called " + goal};
}

void BoardTest::TearDown() {
    EXPECT_THAT(engine.diagnostics.missing(), testing::IsEmpty());
}

}  // namespace tilepop
