/*
 * Tests text from line breaking to finished pixels. Layout cases compare widths and glyph counts,
 * while the others draw with `write`, take a screenshot and measure its ink with `inkOf`. The
 * screen is 100 by 100 units at one pixel each, so positions in the text's style can be compared
 * with pixels directly.
 */
#include "engine/text/text.hpp"

#include "engine/text/lines.hpp"
#include "pixels.hpp"

namespace tilepop {
namespace {

using testing::ElementsAre;

/// The box around what is drawn, and how many of its pixels are solid and how many lie on an edge.
struct Ink {
    Rect box;
    int solid = 0;
    int edge = 0;
};

Ink inkOf(const Bitmap& shot) {
    Ink ink;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            // Reads only the first byte, red, so the text must be light on a dark ground. Under 16
            // counts as ground and over 240 as solid; what lies between is an edge.
            const int value = *shot.pixel(x, y);
            if (value < 16) continue;
            const Rect pixel = Rect::at({x, y}, {1, 1});
            // The first inked pixel becomes the box itself, which keeps the default one from being
            // united with it.
            ink.box = ink.solid + ink.edge == 0 ? pixel : ink.box.united(pixel);
            ++(value > 240 ? ink.solid : ink.edge);
        }
    }
    return ink;
}

class Lettering : public testing::Test, public HeadlessHost {
protected:
    Lettering() : HeadlessHost{smallScreen({100, 100})} {}

    Text& write(std::string words, const TextStyle& style, std::string_view fontName = "res/fonts/pbold") {
        // Without this the ink of the previous text would be measured too. It also means that a
        // text returned by an earlier call should no longer be used.
        engine.stage.clear();
        auto& text = engine.stage.add<Text>(engine.fonts.get(fontName), std::move(words), style);
        text.position({50, 50});
        return text;
    }

    float widthOf(std::string_view line) { return measureText(font, line, 1); }

    Font& font = engine.fonts.get("res/fonts/pbold");
};

TEST_F(Lettering, BreaksLines) {
    // The limit is given as the width of a sample text, so the cases do not hang on the font's
    // measurements. Lengths count glyphs, not bytes, and leave out the spaces at a break. A word
    // that is too long is cut, and each line takes at least one glyph, even when that is wider
    // than the limit.
    const struct {
        std::string_view text;
        std::string_view asWideAs;
        std::vector<std::size_t> lengths;
    } cases[]{
        {"", "x", {0}},
        {"one two three", "one two", {7, 5}},
        {"one   two", "one t", {3, 3}},
        {"one\n\ntwo\n", "one two", {3, 0, 3, 0}},
        {"well-known", "well-kno", {5, 5}},
        {"a 0000000", "000", {1, 3, 3, 1}},
        {"WW", ".", {1, 1}},
        {"раз два", "раз д", {3, 3}},
    };
    for (const auto& [text, asWideAs, expected] : cases) {
        std::vector<std::size_t> lengths;
        for (const TextLine& line : setLines(font, text, widthOf(asWideAs))) lengths.push_back(line.glyphs.size());
        EXPECT_EQ(lengths, expected) << text;
    }
}

TEST_F(Lettering, KernsAndFallsBack) {
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 0.01f);
    EXPECT_EQ(font.glyph(U'♞').face, engine.fonts.get("res/fonts/fallback").glyph(U'A').face);
    // A stray byte, a sequence cut short and an encoded surrogate. Each becomes a single
    // replacement character, even the surrogate's three bytes.
    for (const std::string_view broken : {"a\xff", "a\xd0", "a\xed\xa0\x80"}) {
        EXPECT_EQ(widthOf(broken), widthOf("a\ufffd"));
    }
}

TEST_F(Lettering, TheSystemFontStandsInForABadOne) {
    // The first 2000 bytes begin like a real font but lack the rest, so this one fails in loading,
    // whereas "absent" is not found at all.
    files.put(Folder::resources, "cut.ttf", files.read(Folder::resources, "res/fonts/coiny.ttf")->substr(0, 2000));
    for (const char* name : {"cut", "absent"}) {
        EXPECT_EQ(measureText(engine.fonts.get(name), "Hi", 20), measureText(engine.fonts.get(""), "Hi", 20));
    }
    EXPECT_THAT(engine.diagnostics.missing(), ElementsAre("font absent", "font cut"));
}

TEST_F(Lettering, CapitalsStandInTheMiddleInEveryFont) {
    for (const std::string name : {"pbold", "pregular", "coiny", "bernier"}) {
        // These letters are symmetrical, so the middle of the ink should be the middle of the
        // text.
        write("H0H", {.size = 40}, "res/fonts/" + name);
        const Rect box = inkOf(screenshot()).box;
        EXPECT_NEAR(box.centre().y, 50, 1) << name;
        EXPECT_NEAR(box.centre().x, 50, 1) << name;
        EXPECT_NEAR(box.height(), 29, 3) << name;
    }
}

TEST_F(Lettering, AlignsInItsBoxAndKeepsToItsHeight) {
    write("H", {.size = 20, .width = 80});
    // A box of 80 around 50 runs from 10 to 90; the letter's own side space accounts for the last
    // pixel.
    EXPECT_NEAR(inkOf(screenshot()).box.left, 11, 1);
    write("H\nH\nH", {.size = 20, .width = 80, .height = 30, .align = TextAlign::right});
    const Rect box = inkOf(screenshot()).box;
    EXPECT_NEAR(box.right, 89, 1);
    // Room for one line only: a capital at size 20 is about 14 high, and a second line would take
    // the ink well past 20.
    EXPECT_LT(box.height(), 20);
}

TEST_F(Lettering, IsAsSharpEnlargedAsSetLarge) {
    write("He", {.size = 60});
    const Ink large = inkOf(screenshot());
    write("He", {.size = 15}).scale(4);
    const Ink enlarged = inkOf(screenshot());
    EXPECT_GT(large.solid, 2 * large.edge);
    // Size 15 enlarged four times is 60, so the glyphs must be drawn for their final size and not
    // stretched.
    EXPECT_EQ(enlarged.solid, large.solid);
    EXPECT_EQ(enlarged.edge, large.edge);
}

TEST_F(Lettering, LooksTheSameAfterTheAtlasHasOverflowed) {
    write("Hello", {.size = 30});
    const Bitmap before = screenshot();
    // Sixteen sizes of 26 large letters crowd out the glyphs of "Hello". The screenshot makes each
    // size actually be drawn, and the last `write` must bring the lost glyphs back exactly.
    for (int size = 240; size < 256; ++size) {
        write("ABCDEFGHIJKLMNOPQRSTUVWXYZ", {.size = static_cast<float>(size)});
        screenshot();
    }
    write("Hello", {.size = 30});
    EXPECT_TRUE(screenshot().bytes == before.bytes);
}

}  // namespace
}  // namespace tilepop
