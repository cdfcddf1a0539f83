/*
 * Compares fonts by their numbers alone. `measure` flattens the metrics of a sample into one list,
 * and two fonts pass as equal when their lists match. One test holds each packaged font against
 * the file that res/fonts.json gives for its name, the other compares two glyphs within a single
 * font.
 */
#include "assets/pipeline/files.hpp"
#include "engine/json.hpp"

#include <gtest/gtest.h>
#include <stb/stb_truetype.h>

namespace tilepop::assets {
namespace {

/// The advance, the box and the kerning of every pair of some characters, as the game's text renderer finds them.
std::vector<int> measure(const Path& file, std::u32string_view sample = U"AVTo,y1é€ГдЁ…★") {
    // stb_truetype keeps a pointer into these bytes instead of a copy, so the string has to
    // outlive the queries on `font`.
    const std::string bytes = readFile(file);
    stbtt_fontinfo font;
    if (!stbtt_InitFont(&font, reinterpret_cast<const unsigned char*>(bytes.data()), 0)) {
        throw std::runtime_error{"cannot open " + file.string()};
    }
    std::vector<int> numbers;
    for (const char32_t letter : sample) {
        int advance = 0;
        int left = 0;
        int bottom = 0;
        int right = 0;
        int top = 0;
        stbtt_GetCodepointHMetrics(&font, letter, &advance, nullptr);
        stbtt_GetCodepointBox(&font, letter, &left, &bottom, &right, &top);
        numbers.insert(numbers.end(), {advance, left, bottom, right, top});
        for (const char32_t next : sample) numbers.push_back(stbtt_GetCodepointKernAdvance(&font, letter, next));
    }
    return numbers;
}

TEST(PackagedFonts, SetTextAsTheInstalledOnesDo) {
    const JsonDocument fonts = JsonDocument::parse(readFile(Path{TILEPOP_SOURCE_DIR} / "res/fonts.json")).value();
    ASSERT_GT(fonts.size(), 0u);
    for (const auto& [name, installed] : fonts.members()) {
        const Path packaged = Path{TILEPOP_ASSETS_DIR} / "res/fonts" / (std::string{name} + ".ttf");
        EXPECT_EQ(measure(packaged), measure(installed.text().value())) << name;
    }
}

TEST(PackagedFonts, PricesHaveAZeroWithoutADot) {
    const Path coiny = Path{TILEPOP_ASSETS_DIR} / "res/fonts/coiny.ttf";
    // Outlines are not compared: the zero has to match the letter O in advance, box and kerning,
    // both beside itself and beside 1.
    EXPECT_EQ(measure(coiny, U"01"), measure(coiny, U"O1"));
}

}  // namespace
}  // namespace tilepop::assets
