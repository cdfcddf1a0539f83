/*
 * Parses the line-based recipe text into the `Recipes` map. Each line is split at white space:
 * "sound" or "part" opens a recipe, and the lines after it add layers to that one. `RecipeReader`
 * keeps the open recipe to itself and files it when the next begins, so the end of the text needs
 * a `finish` of its own. Layers look up their sources among the recipes already filed. Errors
 * raised on the way get their line number in `readRecipes`.
 */
#include "assets/sound/recipe.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <span>
#include <sstream>
#include <stdexcept>

namespace tilepop::assets {
namespace {

using WordSpan = std::span<const std::string>;

constexpr std::pair<std::string_view, int> instruments[] = {
    {"celesta", 8},    {"glockenspiel", 9}, {"vibraphone", 11}, {"marimba", 12},    {"xylophone", 13},
    {"pizzicato", 45}, {"harp", 46},        {"timpani", 47},    {"strings", 48},    {"trumpet", 56},
    {"horn", 60},      {"clarinet", 71},    {"agogo", 113},     {"steeldrum", 114}, {"woodblock", 115},
};

Words wordsOf(const std::string& line) {
    std::istringstream stream{line};
    return {std::istream_iterator<std::string>{stream}, {}};
}

// `from_chars` stops at the first character it cannot use, so the test of `end` is what refuses
// "12ms". An empty word is an error too.
template <typename Number>
std::optional<Number> tryNumber(std::string_view word) {
    Number value{};
    const char* last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data(), last, value);
    return error == std::errc{} && end == last ? std::optional{value} : std::nullopt;
}

double number(std::string_view word) {
    if (const auto value = tryNumber<double>(word)) {
        return *value;
    }
    throw std::runtime_error{fmt::format("\"{}\" is not a number", word)};
}

// The unsigned 16-bit type sets the range: 0 to 65535 pass, while "-5", "1.5" and "70000" are
// refused.
std::chrono::milliseconds duration(std::string_view word) {
    if (const auto value = tryNumber<unsigned short>(word)) {
        return std::chrono::milliseconds{*value};
    }
    throw std::runtime_error{fmt::format("\"{}\" is not a time in milliseconds", word)};
}

// An option stays in force until the next one is named, so "variants -2 0 2" adds three numbers. A
// word before the first option matches no branch and is refused.
Recipe readOptions(WordSpan words) {
    Recipe recipe;
    std::string_view option;
    for (const std::string& word : words) {
        if (word == "level" || word == "variants" || word == "loop") {
            option = word;
        } else if (option == "level") {
            recipe.level = number(word);
        } else if (option == "variants") {
            recipe.variants.push_back(number(word));
        } else if (option == "loop") {
            recipe.loop = duration(word);
        } else {
            throw std::runtime_error{fmt::format("\"{}\" is not an option", word)};
        }
    }
    return recipe;
}

// The fixed names are tried first, so "synth" and the instruments win over a recipe of the same
// name.
decltype(Layer::source) readSource(const std::string& name, WordSpan arguments, const Recipes& known) {
    if (name == "synth") {
        return Synth{{arguments.begin(), arguments.end()}};
    }
    for (const auto& [instrument, program] : instruments) {
        if (name == instrument) {
            // Joining with single spaces makes phrases that differ only in their spacing equal,
            // and equal phrases share one entry in the mixer's map.
            return Phrase{program, fmt::format("{}", fmt::join(arguments, " "))};
        }
    }
    if (!known.contains(name)) {
        throw std::runtime_error{fmt::format("\"{}\" is neither an instrument nor an earlier recipe", name)};
    }
    if (arguments.size() > 1) {
        throw std::runtime_error{"a recipe takes one transposition; effects follow \"->\""};
    }
    return Sample{name, arguments.empty() ? 0 : number(arguments.front())};
}

// In "0,250 -6 harp c e -> reverb 20" the layer starts at 0 and 250 ms, peaks at -6 dB, plays "c
// e" on the harp and passes "reverb 20" on as effects.
Layer readLayer(const Words& words, const Recipes& known) {
    const auto arrow = std::find(words.begin(), words.end(), "->");
    const WordSpan head{words.begin(), arrow};
    // This also guards `head[2]` and `subspan(3)` below.
    if (head.size() < 3) {
        throw std::runtime_error{"a layer needs a start, a gain and a source"};
    }
    Layer layer;
    std::istringstream starts{head[0]};
    for (std::string start; std::getline(starts, start, ',');) {
        layer.starts.push_back(duration(start));
    }
    layer.gain = number(head[1]);
    layer.source = readSource(head[2], head.subspan(3), known);
    // Without an arrow, `arrow + 1` would lie beyond the end.
    if (arrow != words.end()) {
        layer.effects.assign(arrow + 1, words.end());
    }
    return layer;
}

/// A recipe joins the others only when it is complete, so none can contain itself.
class RecipeReader {
public:
    explicit RecipeReader(Recipes& recipes) : recipes_{recipes} {}

    void read(const Words& words) {
        if (words.empty() || words[0].starts_with('#')) {
            return;
        }
        if (words[0] == "sound" || words[0] == "part") {
            finish();
            begin(words);
        } else if (name_.empty()) {
            throw std::runtime_error{"a layer stands before the first recipe"};
        } else {
            recipe_.layers.push_back(readLayer(words, recipes_));
        }
    }

    // Does nothing while no recipe has been opened, so the first heading and an empty text need no
    // special case.
    void finish() {
        if (!name_.empty()) {
            recipes_.emplace(name_, recipe_);
        }
    }

private:
    void begin(const Words& words) {
        // As `finish` has just run, this also catches a heading that repeats the recipe directly
        // above it.
        if (words.size() < 2 || recipes_.contains(words[1])) {
            throw std::runtime_error{"a recipe needs a name of its own"};
        }
        name_ = words[1];
        // Replaces the whole recipe, which drops the layers of the last one; `isPart` must
        // therefore be set afterwards.
        recipe_ = readOptions(WordSpan{words}.subspan(2));
        recipe_.isPart = words[0] == "part";
    }

    Recipes& recipes_;
    std::string name_;
    Recipe recipe_;
};

}  // namespace

// When this throws, the recipes completed before the bad line are already in `recipes`.
void readRecipes(std::string_view text, Recipes& recipes) {
    RecipeReader reader{recipes};
    std::istringstream lines{std::string{text}};
    int lineNumber = 1;
    for (std::string line; std::getline(lines, line); ++lineNumber) {
        try {
            reader.read(wordsOf(line));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error{fmt::format("line {}: {}", lineNumber, error.what())};
        }
    }
    reader.finish();
}

}  // namespace tilepop::assets
