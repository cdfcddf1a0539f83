#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tilepop {

using Names = std::set<std::string>;

/// The game's source text, searched for the names that it spells out whole. A literal that is only a part of a name,
/// being a format or joined to something with "+", is passed over.
class SourceCode {
public:
    SourceCode();

    Names literals() const;

    /// The literals of an argument, counted from 0, of whatever follows `opening`: `play(` or `.sound = `.
    Names arguments(std::string_view opening, int argument = 0) const;

    /// The text that follows each `opening`, up to the end of its statement.
    std::vector<SourceCode> statementsFrom(std::string_view opening) const;

private:
    explicit SourceCode(std::string text) : text_{std::move(text)} {}

    /// Notes the literal whose quote is at `start`, and gives the position of its closing quote.
    std::size_t readLiteral(std::size_t start, Names& found) const;

    std::string text_;
};

/// Every name of a pattern with choices and ranges of numbers in braces: "star{1..3}", "btn-{g,y}{,-wide}".
Names expand(const std::string& pattern);

}  // namespace tilepop
