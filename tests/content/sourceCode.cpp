/*
 * Finds string literals in the game's sources by searching text, without parsing C++. The
 * constructor joins the files of five source folders into one string. `statementsFrom` cuts pieces
 * out of it that can be searched in the same way, `arguments` walks such pieces, and `readLiteral`
 * decides for all searches which literals count.
 */
#include "sourceCode.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tilepop {
namespace {

namespace fs = std::filesystem;

constexpr auto nowhere = std::string::npos;

std::string withoutComments(const fs::path& file) {
    std::ifstream stream{file};
    std::string text;
    for (std::string line; std::getline(stream >> std::ws, line);) {
        // Indentation is already skipped, so the prefixes are seen at once. Each line ends in one
        // space, which lets an opening such as `addPicture(ui, ` match across a line break. A
        // trailing comment needs two spaces before it, so a `//` inside a literal stays.
        if (!line.starts_with("//") && !line.starts_with('#')) text += line.substr(0, line.find("  //")) + ' ';
    }
    return text;
}

std::vector<std::string> choicesOf(const std::string& list) {
    std::vector<std::string> choices;
    if (const std::size_t dots = list.find(".."); dots != nowhere) {
        // `stoi` stops at the first character that is no digit, so `1..10` read from its start
        // gives 1.
        const int last = std::stoi(list.substr(dots + 2));
        for (int number = std::stoi(list); number <= last; ++number) choices.push_back(std::to_string(number));
        return choices;
    }
    // `getline` yields no empty piece after a last comma. With one more comma, `a,` gives `a` and
    // the empty choice.
    std::istringstream stream{list + ','};
    for (std::string choice; std::getline(stream, choice, ',');) choices.push_back(choice);
    return choices;
}

}  // namespace

SourceCode::SourceCode() {
    for (const char* layer : {"utils", "data", "core", "scenes", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator{fs::path{TILEPOP_SOURCE_DIR} / "src" / layer}) {
            if (entry.is_regular_file()) text_ += withoutComments(entry.path());
        }
    }
}

Names SourceCode::literals() const {
    Names found;
    for (std::size_t at = text_.find('"'); at != nowhere; at = text_.find('"', at + 1)) {
        // A quote written as a character, '"', opens no literal; taking it for one would swap
        // inside and outside for the text after it.
        const bool isCharacter = at > 0 && text_.compare(at - 1, 3, "'\"'") == 0;
        if (!isCharacter) at = readLiteral(at, found);
    }
    return found;
}

Names SourceCode::arguments(std::string_view opening, int argument) const {
    Names found;
    Names others;
    for (const SourceCode& statement : statementsFrom(opening)) {
        const std::string& text = statement.text_;
        int depth = 0;
        int current = 0;
        // A comma counts only outside inner brackets, and the bracket that closes the call makes
        // `depth` negative and ends the walk. After `play(` in `play(pick(a, "x"), "y")`, argument
        // 0 finds x and argument 1 finds y.
        for (std::size_t at = 0; at < text.size() && depth >= 0 && current <= argument; ++at) {
            switch (text[at]) {
                // Literals of other arguments are read as well, so that brackets and commas inside
                // them are skipped.
                case '"': at = statement.readLiteral(at, current == argument ? found : others); break;
                case '(':
                case '{': ++depth; break;
                case ')':
                case '}': --depth; break;
                case ',': current += depth == 0; break;
                default: break;
            }
        }
    }
    return found;
}

std::vector<SourceCode> SourceCode::statementsFrom(std::string_view opening) const {
    std::vector<SourceCode> statements;
    for (std::size_t at = text_.find(opening); at != nowhere; at = text_.find(opening, at)) {
        // Steps past the opening and not past the statement, so a further opening within the same
        // statement is found too.
        at += opening.size();
        statements.push_back(SourceCode{text_.substr(at, text_.find(';', at) - at)});
    }
    return statements;
}

std::size_t SourceCode::readLiteral(std::size_t start, Names& found) const {
    std::size_t end = start + 1;
    while (end < text_.size() && text_[end] != '"') end += text_[end] == '\\' ? 2 : 1;
    // An unclosed literal gives the end of the text, which ends the callers' loops.
    if (end >= text_.size()) return text_.size();

    const std::string literal = text_.substr(start + 1, end - start - 1);
    const bool joined = (start >= 2 && text_[start - 2] == '+') || text_.compare(end + 1, 2, " +") == 0;
    const bool compared = start >= 3 && text_.compare(start - 3, 3, "== ") == 0;
    if (!literal.empty() && !joined && !compared && literal.find('{') == nowhere) found.insert(literal);
    return end;
}

Names expand(const std::string& pattern) {
    const std::size_t open = pattern.find('{');
    if (open == nowhere) return {pattern};
    const std::size_t close = pattern.find('}', open);
    Names names;
    // Replaces the first braces and leaves the others to the recursion: `b{1..2}-{l,r}` gives
    // b1-l, b1-r, b2-l and b2-r. Braces cannot be nested, as the first closing one is taken.
    for (const std::string& choice : choicesOf(pattern.substr(open + 1, close - open - 1))) {
        names.merge(expand(pattern.substr(0, open) + choice + pattern.substr(close + 1)));
    }
    return names;
}

}  // namespace tilepop
