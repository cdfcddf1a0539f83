/*
 * Turns the words of a level text into squares and writes the finished board as JSON. A word
 * passes through Square::read, which splits it at "|" and hands the piece and its add-ons to
 * Thing::read. Grid::addRow stacks the rows, and Grid::layout groups their cells by placement key.
 * Kinds stay plain names until the layout looks them up in the catalogue, so reading lets an
 * unknown name through.
 */
#include "assets/levels/grid.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tilepop::assets {
namespace {

using Content = Square::Content;

// "r" is the third of colorLetters and gives '3'. Characters that are no colour come back
// unchanged, so a whole parameter can be run through this: "r1" becomes "31".
char digitFor(char letter) {
    if (letter == '?') return anyColor;
    const std::size_t index = colorLetters.find(letter);
    return index == std::string_view::npos ? letter : static_cast<char>('1' + index);
}

Content contentOf(std::string_view word) {
    if (word == ".") return Content::hole;
    if (word == "_") return Content::empty;
    if (word == "+") return Content::covered;
    return word == "?" ? Content::randomCube : Content::piece;
}

/// Empty for a square that the board fills by itself.
std::string placementKey(const Square& square, JsonView objects) {
    if (square.content == Content::hole) return "e";
    // The key of an add-on on a large piece must sort before the piece's: a cell that is taken gets no add-ons.
    const bool isLeftFree = square.content == Content::covered && !square.addOns.empty();
    // A cell that starts empty gives "0", and a covered one with an add-on gives "0|" and the
    // add-on's key. A random cube without add-ons gives "", which layout skips.
    std::string key = square.content == Content::empty || isLeftFree ? "0" : "";
    if (square.piece) key = square.piece->key(objects);
    for (const Thing& addOn : square.addOns) key += "|" + addOn.key(objects);
    return key;
}

}  // namespace

std::vector<std::string> wordsOf(std::string_view text, char separator) {
    std::vector<std::string> words;
    while (!text.empty()) {
        const std::string_view word = text.substr(0, text.find(separator));
        if (!word.empty()) words.emplace_back(word);
        // No separator follows the last word, and remove_prefix must not go past the end.
        text.remove_prefix(std::min(word.size() + 1, text.size()));
    }
    return words;
}

Thing Thing::read(std::string_view word) {
    // A character that digitFor changes is a colour or "?". The word "5" stays as it is, and is
    // read as the name of a kind.
    if (word.size() == 1 && digitFor(word[0]) != word[0]) return {"basic", {digitFor(word[0])}};
    const std::size_t dot = word.find('.');
    Thing thing{.kind = std::string{word.substr(0, dot)}};
    if (dot != std::string_view::npos) thing.params = word.substr(dot + 1);
    std::ranges::transform(thing.params, thing.params.begin(), digitFor);
    return thing;
}

std::string Thing::id(JsonView objects) const {
    for (const auto& [id, name] : objects["ids"].members()) {
        if (name.text() == kind) return std::string{id};
    }
    throw std::invalid_argument{"no kind is called \"" + kind + "\""};
}

Square Square::read(std::string_view word) {
    const std::vector<std::string> parts = wordsOf(word, '|');
    if (parts.empty()) throw std::invalid_argument{"a cell names nothing"};
    Square square{.content = contentOf(parts[0])};
    if (square.content == Content::piece) square.piece = Thing::read(parts[0]);
    std::transform(parts.begin() + 1, parts.end(), std::back_inserter(square.addOns), Thing::read);
    return square;
}

void Grid::addRow(const std::vector<std::string>& words) {
    if (std::ssize(words) > size || height() == size) throw std::invalid_argument{"a board has at most 9 by 9 cells"};
    std::vector<Square> row;
    std::ranges::transform(words, std::back_inserter(row), Square::read);
    // Rows come from the top down, so each new one goes in front and rows_[0] is the bottom row, y
    // = 1.
    rows_.insert(rows_.begin(), std::move(row));
}

const Square& Grid::at(Spot spot) const {
    static const Square hole;
    if (spot.y < 1 || spot.y > height()) return hole;
    const std::vector<Square>& row = rows_[spot.y - 1];
    return spot.x < 1 || spot.x > std::ssize(row) ? hole : row[spot.x - 1];
}

std::vector<Grid::Spot> Grid::spots() const {
    std::vector<Spot> found;
    for (int y = 1; y <= size; ++y) {
        for (int x = 1; x <= size; ++x) {
            if (at({x, y}).content != Content::hole) found.push_back({x, y});
        }
    }
    return found;
}

Json Grid::layout(JsonView objects) const {
    Json layout = Json::object();
    for (int y = 1; y <= size; ++y) {
        for (int x = 1; x <= size; ++x) {
            const std::string key = placementKey(at({x, y}), objects);
            if (key.empty()) continue;
            // The index in this array is y - 1: a key found in column 2 of row 1 and column 5 of
            // row 3 gives [[2],[],[5]]. The last entry is row y only because the loop goes
            // upwards.
            Json& rows = layout[key];
            while (std::ssize(rows) < y) rows.push_back(Json::array());
            rows.back().push_back(x);
        }
    }
    return layout;
}

}  // namespace tilepop::assets
