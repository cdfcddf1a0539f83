/*
 * Compares the two languages by reducing each to a set of keys and placeholders, then listing what
 * only one of them has.
 */
#include "bot/table.hpp"

#include <gmock/gmock.h>

#include <regex>

namespace tilepop::bot {
namespace {

/// Every key of a language, and every key once more with each placeholder of its text.
std::set<std::string> shapeOf(JsonView language) {
    const std::regex placeholder{R"(\$\{\w+\})"};
    std::set<std::string> shape;
    for (const auto& [key, value] : language.members()) {
        const std::string text{value.text().value_or("")};
        // An empty text counts as a missing key.
        if (!text.empty()) shape.emplace(key);
        for (std::sregex_iterator found{text.begin(), text.end(), placeholder}, end; found != end; ++found) {
            // For example, "menu.playlevel" also yields "menu.playlevel ${n}".
            shape.insert(std::string{key} + " " + found->str());
        }
    }
    return shape;
}

TEST(Texts, BothLanguagesHaveTheSameKeysAndPlaceholders) {
    const JsonDocument locales = Table{}.device.packagedDocument("locales");
    const std::set<std::string> english = shapeOf(locales["en"]);
    const std::set<std::string> russian = shapeOf(locales["ru"]);
    // Without this, a pattern that matched nothing would let both languages agree on no
    // placeholders.
    ASSERT_TRUE(english.contains("menu.playlevel ${n}"));

    std::vector<std::string> inOneOnly;
    // Needs both ranges sorted, which a std::set ensures.
    std::ranges::set_symmetric_difference(english, russian, std::back_inserter(inOneOnly));
    EXPECT_THAT(inOneOnly, testing::IsEmpty());
}

}  // namespace
}  // namespace tilepop::bot
