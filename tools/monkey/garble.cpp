/*
 * Spoils data in two ways: `damaged` breaks the text itself, while `distort` keeps a valid
 * document and changes one place in it.
 */
#include "monkey/garble.hpp"

#include "engine/random.hpp"

#include <nlohmann/json.hpp>

namespace tilepop::monkey {
namespace {

constexpr std::string_view oddities =
    R"([null, true, false, 0, 1, -1, 7, 0.5, 1000000000, -1000000000, 9007199254740991,
    -9007199254740991, 1e300, "", "0", "-1", "x", "../x", "${n}", "я\n😀", [], [[]], [1, "x"], [9, -9], {}, {"1": {}}])";

constexpr double chanceToGoDeeper = 0.85;
constexpr double chanceToRemove = 0.2;

}  // namespace

std::string damaged(std::string text, Random& random) {
    if (text.empty()) return text;
    const auto place = static_cast<std::size_t>(random.range(0, static_cast<int>(text.size()) - 1));
    if (random.range(0, 1) == 0) return text.substr(0, place);
    text[place] = '\xff';
    return text;
}

void distort(Json& document, Random& random) {
    // Scalars and empty containers have no parts to descend into, so the descent ends here at the
    // latest.
    if (!document.is_structured() || document.empty()) {
        const Json choices = Json::parse(oddities);
        document = random.pick(choices);
        return;
    }
    const auto part = std::next(document.begin(), random.range(0, static_cast<int>(document.size()) - 1));
    // Nulling a part stops the descent at it. A filled container is thus entered in 85% of cases,
    // removed in 3% (0.15 × 0.2) and replaced in 12%.
    if (random.fraction() >= chanceToGoDeeper) *part = nullptr;
    if (!part->is_structured() && random.fraction() < chanceToRemove) {
        document.erase(part);
    } else {
        distort(*part, random);
    }
}

}  // namespace tilepop::monkey
