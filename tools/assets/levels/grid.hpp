#pragma once

#include "engine/json.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tilepop::assets {

/// The letters of the cube colours 1 to 6: purple, blue, red, green, yellow and beige.
constexpr std::string_view colorLetters = "pbrgyw";
/// The colour of a goal that takes every colour; "?" in a text.
constexpr char anyColor = '7';

/// A piece or an add-on with its parameters, as in "box.r1". A lone colour letter is a cube.
struct Thing {
    static Thing read(std::string_view word);

    /// Its number in the piece catalogue; throws when that lacks the kind.
    std::string id(JsonView objects) const;
    /// Its name in a layout, as in "15.31".
    std::string key(JsonView objects) const { return params.empty() ? id(objects) : id(objects) + "." + params; }

    std::string kind;
    /// With digits in place of the colour letters.
    std::string params;
};

/// One word of a grid:
///
///     p b r g y w     a cube of that colour
///     ?               a random cube
///     .  _  +         a hole; a cell that starts empty; one that a large piece covers from its lower left
///     box.r1          any kind by name, with its parameters
///     r|ice|cage      add-ons follow the piece
struct Square {
    enum class Content { hole, empty, covered, randomCube, piece };

    static Square read(std::string_view word);

    Content content = Content::hole;
    std::optional<Thing> piece;
    std::vector<Thing> addOns;
};

/// A board written as rows of words. Whatever the rows do not reach is a hole.
class Grid {
public:
    static constexpr int size = 9;

    /// Column from the left and row from the bottom, both from 1.
    struct Spot {
        int x = 0;
        int y = 0;

        auto operator<=>(const Spot&) const = default;  // NOLINT(modernize-use-nullptr): there is no 0 to replace
    };

    /// Adds a row below those that are there, as a text is read. Throws when the board grows too large.
    void addRow(const std::vector<std::string>& words);

    const Square& at(Spot spot) const;
    int height() const { return static_cast<int>(rows_.size()); }
    /// All that are no holes, row by row from the bottom.
    std::vector<Spot> spots() const;

    /// The holes and the placements of a level layout.
    Json layout(JsonView objects) const;

private:
    std::vector<std::vector<Square>> rows_;
};

/// The runs of characters between separators.
std::vector<std::string> wordsOf(std::string_view text, char separator = ' ');

}  // namespace tilepop::assets
