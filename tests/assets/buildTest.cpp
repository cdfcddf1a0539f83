/*
 * Runs the asset build on small projects written to a temporary folder, and checks the files and
 * problem lines that come out. The fixture gives each test an empty project with its two
 * required-looking settings files, and removes the folder afterwards. Tests write sources, call
 * `build`, then read `problems` or the output. Builds within one test share a cache, so a second
 * build shows what is reused.
 */
#include "assets/build.hpp"

#include "engine/json.hpp"
#include "engine/skeleton/skeletonAtlas.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <stb/stb_image.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

namespace tilepop::assets {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Opaque colours in the byte order that `Decoded::at` gives.
constexpr std::uint32_t red = 0xff0000ff;
constexpr std::uint32_t blue = 0x0000ffff;

/// An image file as the game reads it.
struct Decoded {
    // Asks for four channels whatever the file holds, so that `at` can count four bytes to a
    // pixel; a file without alpha reads as opaque.
    explicit Decoded(const Path& file) : bytes{stbi_load(file.c_str(), &width, &height, nullptr, 4), stbi_image_free} {
        if (!bytes) throw std::runtime_error{"cannot decode " + file.string()};
    }

    /// 0xRRGGBBAA
    std::uint32_t at(int x, int y) const {
        // In a picture 20 wide, the pixel (9, 11) starts at byte (11 * 20 + 9) * 4 = 916.
        const stbi_uc* pixel = bytes.get() + (std::ptrdiff_t{y} * width + x) * 4;
        return std::uint32_t{pixel[0]} << 24 | pixel[1] << 16 | pixel[2] << 8 | pixel[3];
    }

    // The sizes must be declared before `bytes`. Members are initialised in this order, and
    // loading the picture writes to them; declared later, they would be set back to 0.
    int width = 0;
    int height = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> bytes;
};

// A drawing of 10 by 6, so its sharp picture, with "@2x" in its name, is 20 by 12.
std::string drawing(std::string_view content, std::string_view attributes = "") {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="6" {}>{}</svg>)", attributes,
                       content);
}

std::string filled(std::string_view colour) {
    return drawing(fmt::format(R"(<rect width="10" height="6" fill="{}"/>)", colour));
}

class AssetBuildTest : public testing::Test {
protected:
    AssetBuildTest() { startAfresh(); }
    ~AssetBuildTest() override { remove_all(folder); }

    // The cache lies in the same folder and goes too, so nothing carries over from an earlier
    // build.
    void startAfresh() {
        remove_all(folder);
        write("res/fonts.json", "{}");
        // One sheet takes the drawings of two folders, both of which end in "ui".
        write("res/sheets.json", R"({"groups": [{"sheets": ["res/ui/a"], "folders": ["res/ui", "res/more/ui"]}]})");
    }

    void write(const Path& name, std::string_view content) { writeFile(project / name, content); }

    // Keeps the problems of the latest build alone, and leaves output and cache for the next.
    RunSummary build(unsigned threads = 1) {
        Problems found;
        const RunSummary summary = assets::build(project, {output, folder / "cache", threads}, found);
        problems = found.lines();
        return summary;
    }

    // Maps each output file's relative path to its bytes, so that whole builds can be compared.
    Outputs built() const {
        Outputs files;
        for (const Path& file : filesBelow(output)) files[file.lexically_relative(output)] = readFile(file);
        return files;
    }

    // The process number keeps test processes that run at the same time apart. `project` and
    // `output` are made from this path, so it must be declared before them.
    const Path folder = std::filesystem::temp_directory_path() / fmt::format("tilepop-asset-test-{}", getpid());
    const Path project = folder / "project";
    const Path output = folder / "output";
    std::vector<std::string> problems;
};

// The "%" in a file name becomes the key of each variant, whether these come from a named palette
// or stand in the attribute itself. The chain runs through two kit files: the drawing uses the
// tile, the tile uses the paint, and the paint takes `${base}` from the variant.
TEST_F(AssetBuildTest, VariantsFillTheDrawingAndWhatItTakesFromTheKit) {
    write("res/kit/palettes.json", R"({"colours": {"1": {"base": "red"}, "2": {"base": "blue"}}})");
    // The raw string has a delimiter of its own because its text contains a bracket followed by a
    // quote, which would end a plain one.
    write("res/kit/tile.svg", drawing(R"svg(<rect id="tile" width="5" height="6" fill="url(#paint)"/>)svg"));
    write("res/kit/paint.svg", drawing(R"(<linearGradient id="paint"><stop stop-color="${base}"/></linearGradient>)"));
    write("res/c%.svg", drawing(R"(<use href="#tile"/>)", R"(data-variants="colours")"));
    write("res/bg-%.jpg.svg",
          drawing(R"(<rect width="10" height="6" fill="${key}"/>)", R"(data-variants='{"white": {}}')"));
    build();

    ASSERT_THAT(problems, IsEmpty());
    EXPECT_EQ(Decoded{output / "res/c1.png"}.at(4, 0), red);
    const Decoded sharp{output / "res/c2@2x.png"};
    EXPECT_EQ(sharp.width, 20);
    // The tile is 5 wide in a drawing of 10, so at double size it covers columns 0 to 9, and
    // column 10 is clear.
    EXPECT_EQ(sharp.at(9, 11), blue);
    EXPECT_EQ(sharp.at(10, 11) & 0xff, 0u);
    EXPECT_EQ(Decoded{output / "res/bg-white@2x.jpg"}.at(19, 11), 0xffffffff);
    // Kit drawings lend their parts to others and give no pictures themselves.
    EXPECT_FALSE(exists(output / "res/kit"));
}

TEST_F(AssetBuildTest, FramesLieWhereTheDescriptorSaysWithTheirEdgesExtruded) {
    write("res/ui/stop.svg", filled("red"));
    write("res/more/ui/go.svg", filled("blue"));
    build();

    const JsonDocument descriptor = JsonDocument::parse(readFile(output / "res/ui/a.json")).value();
    const Decoded sheet{output / "res/ui/a@2x.png"};
    // The descriptor counts in plain units, and the sharp sheet has two pixels to each.
    EXPECT_EQ(descriptor["sheet"]["sheetContentWidth"].integer().value() * 2, sheet.width);
    EXPECT_EQ(descriptor["sheet"]["sheetContentHeight"].integer().value() * 2, sheet.height);
    for (const auto& [name, colour] : {std::pair{"ui/stop", red}, std::pair{"ui/go", blue}}) {
        // `frameIndex` counts from 1, the array of frames from 0.
        const JsonView frame = descriptor["sheet"]["frames"].at(descriptor["frameIndex"][name].integer().value() - 1);
        const auto pixels = [frame](std::string_view key) { return frame[key].integer().value() * 2; };
        EXPECT_EQ(pixels("width"), 20);
        // Two pixels outside the frame, which is one plain unit, still show its colour. The next
        // check does the same past the opposite corner: x + width is the first column outside, and
        // the 1 reaches the second.
        EXPECT_EQ(sheet.at(pixels("x") - 2, pixels("y") - 2), colour) << name;
        EXPECT_EQ(sheet.at(pixels("x") + pixels("width") + 1, pixels("y") + pixels("height") + 1), colour) << name;
    }
    // A drawing that went into a sheet gets no picture of its own.
    EXPECT_FALSE(exists(output / "res/ui/stop.png"));
}

TEST_F(AssetBuildTest, PartsAreCutOutAloneAndRememberWhereTheyWereDrawn) {
    write("res/Toy.json", R"({"slots": ["body", "hat"]})");
    // The body spans -20 to 20 by -10 to 10. The hat is the same box moved 200 to the right,
    // beyond the view box, and is still cut out whole.
    write("res/Toy.parts.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100" data-scale="0.5">
        <g id="body" fill="red"><rect id="box" x="-20" y="-10" width="40" height="20"/></g>
        <g id="hat" data-page="2"><use href="#box" x="200" fill="blue"/></g></svg>)");
    build();

    ASSERT_THAT(problems, IsEmpty());
    const SkeletonAtlas plain = SkeletonAtlas::parse(readFile(output / "res/Toy.atlas.txt"));
    const SkeletonAtlas sharp = SkeletonAtlas::parse(readFile(output / "res/Toy@2x.atlas.txt"));
    // At a scale of 0.5 one clear pixel is 2 units of the drawing, so -20 becomes -22 and 10
    // becomes 12. The 44 by 24 units then take 22 by 12 pixels.
    EXPECT_EQ(plain.find("body")->drawn, (Rect{-22, -12, 22, 12}));  // With a clear pixel all round.
    EXPECT_EQ(plain.find("body")->onPage.size(), (Vec2{22, 12}));

    const SkeletonAtlas::Part& hat = *sharp.find("hat");
    // The sharp atlas has the same rectangle in drawing units, moved by 200, but twice the pixels
    // on the page.
    EXPECT_EQ(hat.drawn, (Rect{178, -12, 222, 12}));
    EXPECT_EQ(hat.onPage.size(), (Vec2{44, 24}));
    EXPECT_EQ(sharp.pages[hat.page].file, "Toy@2x2.png");
    const Decoded page{output / "res/Toy@2x2.png"};
    // The clear edge is two pixels wide here: the third column has the colour, while the second is
    // still clear.
    EXPECT_EQ(page.at(hat.onPage.left + 2, hat.onPage.top + 2), blue);
    EXPECT_EQ(page.at(hat.onPage.left + 1, hat.onPage.top + 2) & 0xff, 0u);
}

TEST_F(AssetBuildTest, RemakesWhatAChangeTouchesAndNothingElse) {
    write("res/kit/dot.svg", drawing(R"(<rect id="dot" width="9" height="6" fill="red"/>)"));
    write("res/dotted.svg", drawing(R"(<use href="#dot"/>)"));
    write("res/plain.svg", filled("red"));
    write("res/particles/puff.pex", "<puff/>");
    write("streamingAssets/scoring.json", "{}");
    build();
    const RunSummary unchanged = build();
    // With no source changed, nothing is made, written or removed, though the build runs in full.
    EXPECT_EQ(unchanged.made + unchanged.written + unchanged.removed, 0);
    EXPECT_EQ(built()["res/particles/puff.pex"], "<puff/>");
    EXPECT_EQ(built()["streamingAssets/scoring.json"], "{}");

    // The change is in the kit, so the drawing that uses the dot must be remade although its own
    // file is the same.
    write("res/kit/dot.svg", drawing(R"(<rect id="dot" width="9" height="6" fill="blue"/>)"));
    remove(project / "res/plain.svg");
    // The two are the plain and the sharp picture of `dotted`; the removed drawing adds none, and
    // its old pictures must go.
    EXPECT_EQ(build().made, 2);
    EXPECT_EQ(Decoded{output / "res/dotted.png"}.at(0, 0), blue);
    EXPECT_FALSE(exists(output / "res/plain@2x.png"));
}

TEST_F(AssetBuildTest, GivesTheSameBytesOnAnyThreadsAndPastADamagedCache) {
    // Gradients on round shapes give many blended pixels, where a difference between two runs
    // would show.
    write("res/ui/ball-%.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="90" height="90"
        data-variants='{"red": {}, "green": {}, "gold": {}}'>
        <radialGradient id="lit"><stop stop-color="#fff"/><stop offset="1" stop-color="${key}"/></radialGradient>
        <circle cx="45" cy="45" r="40" fill="url(#lit)"/></svg>)svg");
    const int made = build().made;
    const Outputs first = built();

    remove_all(output);
    // Cutting the last byte off each cache entry damages it, so with the output gone as well the
    // build has to make as much as the first time. The subtraction needs entries that are not
    // empty.
    for (const Path& entry : filesBelow(folder / "cache")) resize_file(entry, file_size(entry) - 1);
    EXPECT_EQ(build(2).made, made);
    // `EXPECT_EQ` would print the raw bytes of both builds on a failure.
    EXPECT_TRUE(built() == first);
}

TEST_F(AssetBuildTest, ABrokenSourceIsNamedWithTheReasonAndTheRestIsBuilt) {
    const std::string toy = R"(<svg viewBox="0 0 9 9"><g id="body"><rect width="5" height="5"/></g></svg>)";
    // Each case has the sources to write, the name that the problem line must start with, and a
    // piece of the reason it must give. Where two sources clash, one is the culprit and the reason
    // names what they clash over, or the other source.
    const struct {
        Outputs sources;
        std::string culprit;
        std::string reason;
    } cases[]{
        {{{"res/a.svg", "<svg>\n<g>\n</svg>"}}, "res/a.svg", "line 3"},
        {{{"res/a.svg", "<svg viewBox='0 0 1 1'/>"}}, "res/a.svg", "needs a width"},
        {{{"res/a.svg", filled("url(#gold)")}}, "res/a.svg", "#gold"},
        {{{"res/a%.svg", drawing("<g fill='${hue}'/>", R"(data-variants='{"1": {}}')")}}, "res/a%.svg", "${hue}"},
        {{{"res/a%.svg", filled("red")}}, "res/a%.svg", "data-variants"},
        {{{"res/kit/a.svg", drawing("<g id='x'/>")}, {"res/kit/b.svg", drawing("<g id='x'/>")}}, "res/kit/b.svg", "#x"},
        {{{"res/ui/x.svg", filled("red")}, {"res/more/ui/x.svg", filled("red")}}, "res/ui/x.svg", "res/more/ui/x.svg"},
        {{{"res/ui/x.svg", filled("red")}, {"res/loose/ui/x.svg", filled("red")}},
         "res/loose/ui/x.svg",
         "res/ui/x.svg"},
        {{{"res/ui/x.svg", "<svg width='2100' height='9'/>"}}, "res/ui/a", "do not fit"},
        {{{"res/Toy.parts.svg", toy}, {"res/Toy.json", R"({"slots": ["head"]})"}}, "res/Toy.json", "no part \"head\""},
        {{{"res/Toy.parts.svg", toy}, {"res/Toy.svg", filled("red")}}, "res/Toy.svg", "also made from"},
        {{{"streamingAssets/a.json", "{,"}}, "streamingAssets/a.json", "line 1"},
    };
    for (const auto& [sources, culprit, reason] : cases) {
        startAfresh();
        // A sound drawing beside the broken one shows that the build goes on after a problem.
        write("res/fine.svg", filled("red"));
        for (const auto& [name, content] : sources) write(name, content);
        build();
        // Other problem lines may stand beside the expected one.
        EXPECT_THAT(problems, Contains(AllOf(testing::StartsWith(culprit + ": "), HasSubstr(reason))));
        EXPECT_TRUE(exists(output / "res/fine.png"));
    }
}

TEST_F(AssetBuildTest, LevelsBecomeLayoutsAndTutorials) {
    write("streamingAssets/objects.json", R"({"ids": {"1": "basic", "5": "ice", "15": "box", "18": "bowls"}})");
    // A key shared by the levels: "*" is a "?" with ice. A level can add keys of its own, as the
    // first one does with 1 and 2.
    write("levels/key.txt", "key * ?|ice");
    write("levels/1.levels", R"(
level Crates
moves 12
colors r g y
goals 20 ?, all box.r, all bowls.g
key 1 box.r1, 2 bowls.ggryg
tap groups 1 1
    . + + *
    g 2 + _
    r r 1 1
)");
    const std::string frozen = "level Frozen\nmoves 3\ncolors r g\ngoals 1 ice\nshow ice\n";
    write("levels/2.levels", frozen + " ? *");
    build();
    ASSERT_THAT(problems, IsEmpty());

    const Json layouts = Json::parse(built()["streamingAssets/layouts.json"]);
    Json crates = layouts.at("1").at(0);
    // Rows count from the bottom, so index 2 is the top line drawn, ". + + *". Column 1 is a dot
    // and columns 5 to 9 lie beyond the drawing; these are the cells listed.
    EXPECT_EQ(crates["e"][2], Json::parse("[1, 5, 6, 7, 8, 9]"));
    crates.erase("e");
    // Each key lists columns row by row from the bottom: the two "r" give [[1, 2]], and the "g"
    // above gives [[], [1]]. Colours are numbered from 3 in the order of the level's list, so
    // "ggryg" becomes 44354. Goals with "all" are counted from the board: two boxes, and three "g"
    // in the bowls.
    EXPECT_EQ(crates,
              Json::parse(R"({"scr": "Crates", "mvs": 12, "c": [1, 2, 6], "tsk": {"1.7": 20, "15.3": 2, "18.4": 3},
        "1.3": [[1, 2]], "15.31": [[3, 4]], "1.4": [[], [1]], "18.44354": [[], [2]], "0": [[], [4]], "|5": [[], [], [4]]})"));
    // The tap on column 1, row 1 brings its whole group to the front, the neighbouring "r" at
    // column 2 included.
    EXPECT_EQ(Json::parse(built()["streamingAssets/help.json"]), Json::parse(R"({
        "1.1": {"title": "help.groups.title", "desc": "help.groups.desc", "toFront": [[1, 1], [2, 1]]},
        "2.1": {"title": "help.ice.title", "desc": "help.ice.desc", "hl_addon": "ice"}})"));

    write("levels/2.levels", frozen + " ? ?");
    build();
    EXPECT_THAT(problems, testing::ElementsAre(testing::StartsWith("levels/2.levels:4: ")));
}

}  // namespace
}  // namespace tilepop::assets
