/*
 * Reads key files and episode files line by line into a Key or LevelTexts. linesOf splits a line
 * into its heading and the rest, and addLine picks a reader by the heading. The readers throw
 * std::invalid_argument without knowing the line; onLine turns that into a LevelFault with the
 * number, which ends the reading. Lines take effect in order, so a sign must be declared above the
 * rows that use it.
 */
#include "assets/levels/levelText.hpp"

#include <charconv>
#include <sstream>

namespace tilepop::assets {
namespace {

using Words = std::vector<std::string>;

struct Line {
    int number = 0;
    /// The first word; empty in a row of a grid, which is indented.
    std::string heading;
    // Keeps its spacing: "moves" with two spaces before 20 leaves " 20", which positiveNumber
    // refuses.
    std::string rest;
};

/// Leaves out blank lines and comments.
std::vector<Line> linesOf(std::string_view text) {
    std::vector<Line> lines;
    std::istringstream stream{std::string{text}};
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        // Skipped lines count too, so that faults name the line as it stands in the file.
        ++number;
        // A "#" begins a comment only in the first column. After a space it is a word in a row.
        if (wordsOf(line).empty() || line.starts_with('#')) continue;
        // "moves 20" gives "moves" and "20". An indented row has its space at 0, hence the empty
        // heading. In a heading that stands alone no space is found, and the two minimums keep
        // substr within the line.
        const std::size_t space = std::min(line.find(' '), line.size());
        lines.push_back({number, line.substr(0, space), line.substr(std::min(space + 1, line.size()))});
    }
    return lines;
}

int positiveNumber(const std::string& word) {
    int number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The string ends in '\0', so stopping earlier, as in "12x", means that something is left
    // over. A number too large for an int leaves `number` at 0 and fails the second test.
    if (*end != '\0' || number < 1) throw std::invalid_argument{"\"" + word + "\" is no number above 0"};
    return number;
}

Words exactly(std::size_t count, std::string_view text, const std::string& form) {
    Words words = wordsOf(text);
    if (words.size() != count) throw std::invalid_argument{"expected " + form};
    return words;
}

void addSigns(Key& key, std::string_view text) {
    for (const std::string& entry : wordsOf(text, ',')) {
        const Words words = exactly(2, entry, "a sign and what it stands for");
        // emplace replaces nothing, so a level cannot give a new meaning to a sign of the shared
        // key.
        if (!key.emplace(words[0], words[1]).second) throw std::invalid_argument{words[0] + " already has a meaning"};
    }
}

std::string readColors(std::string_view text) {
    std::string colors;
    for (const std::string& word : wordsOf(text)) {
        // Refuses "?" as well, which Thing::read would take for a colour.
        if (word.size() != 1 || colorLetters.find(word) == std::string_view::npos) {
            throw std::invalid_argument{"\"" + word + "\" is no colour"};
        }
        colors += Thing::read(word).params;
    }
    return colors;
}

std::vector<LevelText::Goal> readGoals(std::string_view text) {
    std::vector<LevelText::Goal> goals;
    for (const std::string& entry : wordsOf(text, ',')) {
        const Words words = exactly(2, entry, "an amount and a kind");
        LevelText::Goal goal{.thing = Thing::read(words[1])};
        // "12 r, all ice" gives 12 red cubes, and ice without an amount.
        if (words[0] != "all") goal.amount = positiveNumber(words[0]);
        goals.push_back(std::move(goal));
    }
    return goals;
}

LevelText::Tutorial readTap(const Line& line) {
    const Words words = exactly(3, line.rest, "a topic, a column and a row");
    const Grid::Spot spot{positiveNumber(words[1]), positiveNumber(words[2])};
    return {.topic = words[0], .tap = spot, .line = line.number};
}

LevelText::Tutorial readShow(const Line& line) {
    const Words words = wordsOf(line.rest);
    if (words.empty() || words.size() > 2) throw std::invalid_argument{"expected a kind, or a topic and a kind"};
    // A single word is both the first and the last, so it serves as topic and kind.
    return {.topic = words.front(), .kind = words.back(), .line = line.number};
}

void addRow(LevelText& level, const Key& key, const Line& line) {
    Words words = wordsOf(line.rest);
    for (std::string& word : words) {
        // Looks up the whole word, and only once: a sign "A" is not found in "A|ice", and a
        // meaning is not looked up again.
        if (const auto meaning = key.find(word); meaning != key.end()) word = meaning->second;
    }
    level.grid.addRow(words);
    // Follows the grid's addRow, so a refused row leaves no number behind. lineOf counts on one
    // entry for each row.
    level.rowLines.push_back(line.number);
}

void addLine(LevelText& level, Key& key, const Line& line) {
    if (line.heading.empty()) {
        addRow(level, key, line);
    } else if (line.heading == "moves") {
        level.moves = positiveNumber(line.rest);
    } else if (line.heading == "colors") {
        level.colors = readColors(line.rest);
    } else if (line.heading == "goals") {
        level.goals = readGoals(line.rest);
        level.goalsLine = line.number;
    } else if (line.heading == "key") {
        addSigns(key, line.rest);
    } else if (line.heading == "tap") {
        // "tap" and "show" fill the same field, so the later line wins.
        level.tutorial = readTap(line);
    } else if (line.heading == "show") {
        level.tutorial = readShow(line);
    } else {
        throw std::invalid_argument{"no line begins with \"" + line.heading + "\""};
    }
}

}  // namespace

Key readKey(std::string_view text) {
    Key key;
    for (const Line& line : linesOf(text)) {
        if (line.heading != "key") throw LevelFault{line.number, "expected \"key\""};
        onLine(line.number, [&] { addSigns(key, line.rest); });
    }
    return key;
}

std::vector<LevelText> readEpisode(std::string_view text, const Key& key) {
    std::vector<LevelText> levels;
    Key keyOfLevel;
    for (const Line& line : linesOf(text)) {
        if (line.heading == "level") {
            levels.push_back({.name = line.rest, .line = line.number});
            // A fresh copy drops the signs that the level before added.
            keyOfLevel = key;
        } else if (levels.empty()) {
            throw LevelFault{line.number, "expected \"level\""};
        } else {
            onLine(line.number, [&] { addLine(levels.back(), keyOfLevel, line); });
        }
    }
    return levels;
}

}  // namespace tilepop::assets
