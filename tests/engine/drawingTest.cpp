/*
 * Builds small scenes from boxes, pictures, containers, snapshots and meshes, renders them off
 * screen and compares single pixels with colours worked out by hand. Most pictures are generated
 * as PNG files and planted among the resources, so decoding and loading are exercised along with
 * drawing. The default screen has one pixel per content unit, which lets scene coordinates double
 * as pixel positions; the dense fixture has two. A few tests look below the pixels, at the draw
 * list, the renderer and pictures decoded ahead of use.
 */
#include "engine/display/container.hpp"
#include "engine/display/image.hpp"
#include "engine/display/mesh.hpp"
#include "engine/display/rectangle.hpp"
#include "engine/display/snapshot.hpp"
#include "engine/render/drawList.hpp"
#include "engine/render/imageSheet.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "hosts/headless/offscreenContext.hpp"
#include "pixels.hpp"

#include <png.h>

namespace tilepop {
namespace {

using testing::ElementsAre;

constexpr Color red{1, 0, 0};
constexpr Color green{0, 1, 0};
constexpr Color blue{0, 0, 1};
constexpr Color black{0, 0, 0};

/// A PNG file whose upper half has one colour and whose lower half another.
std::string pngOf(int side, Color upper, Color lower) {
    std::vector<std::uint8_t> bytes;
    // Rows run from the top, so with a side of 20 the first 200 pixels are the upper ten rows.
    // Channels are cut to whole bytes: an alpha of 0.5 is stored as 127.
    for (int i = 0; i < side * side; ++i) {
        const Color color = i < side * side / 2 ? upper : lower;
        for (const float channel : {color.r, color.g, color.b, color.a}) bytes.push_back(channel * 255);
    }
    png_image image{.version = PNG_IMAGE_VERSION, .format = PNG_FORMAT_RGBA};
    image.width = image.height = side;
    // The macro gives an upper bound for the file; the write then replaces it with the true size,
    // to which the string is cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    png_image_write_to_memory(&image, file.data(), &size, 0, bytes.data(), 0, nullptr);
    return file.substr(0, size);
}

Rectangle& addBox(Group& parent, Vec2 centre, Vec2 size, Fill fill) {
    auto& box = parent.add<Rectangle>(size);
    box.position(centre);
    box.fill = fill;
    return box;
}

class Drawing : public testing::Test, public HeadlessHost {
protected:
    explicit Drawing(Vec2 pixelSize = {100, 100}) : HeadlessHost{smallScreen(pixelSize)} {}

    Picture plant(const std::string& path, Color upper, Color lower) {
        files.put(Folder::resources, path, pngOf(20, upper, lower));
        return engine.pictures.load(path);
    }

    Stage& stage = engine.stage;
};

TEST_F(Drawing, BlendsATranslucentPictureInEachMode) {
    // The picture is (1, 0, 0.6) at half opacity over grey 0.4, so its weighted colour is (0.5, 0,
    // 0.3). For red, normal gives 0.5 + 0.4 * 0.5 = 0.7 and add gives 0.5 + 0.4 = 0.9. Multiply
    // keeps 0.4 * (0.5 + 0.5) = 0.4, and screen gives 0.5 + 0.4 * (1 - 0.5) = 0.7.
    const std::pair<Blend, Color> cases[]{
        {Blend::normal, {0.7f, 0.2f, 0.5f}},
        {Blend::add, {0.9f, 0.4f, 0.7f}},
        {Blend::multiply, {0.4f, 0.2f, 0.32f}},
        {Blend::screen, {0.7f, 0.4f, 0.58f}},
    };
    addBox(stage, {50, 50}, {100, 100}, Color{0.4f, 0.4f, 0.4f});
    auto& image = stage.add<Image>(plant("a.png", {1, 0, 0.6f, 0.5f}, {1, 1, 1, 0}));
    image.position({50, 50});
    for (const auto& [mode, expected] : cases) {
        image.blend = mode;
        const Bitmap shot = screenshot();
        EXPECT_TRUE(shows(shot, {50, 45}, expected)) << static_cast<int>(mode);
        EXPECT_TRUE(shows(shot, {50, 55}, {0.4f, 0.4f, 0.4f})) << "transparent white must leave no trace";
    }
}

TEST_F(Drawing, NestedContainersClipToWhatTheyShare) {
    auto& outer = stage.add<Container>(Vec2{40, 40});
    outer.position({30, 30});
    // Positions are centres, and the inner one is relative to the outer: the outer container
    // covers 10 to 50, the inner one 30 to 70, and they share 30 to 50 on both axes.
    auto& inner = outer.add<Container>(Vec2{40, 40});
    inner.position({20, 20});
    addBox(inner, {}, {200, 200}, red);
    addBox(outer, {-20, 0}, {10, 200}, green);
    // Drawn after the containers and outside both, so it is lost if their clipping is not lifted
    // again.
    addBox(stage, {90, 90}, {10, 10}, blue);

    const Bitmap shot = screenshot();
    for (const Vec2 inside : {Vec2{30, 30}, {49, 49}}) EXPECT_TRUE(shows(shot, inside, red));
    // The first four lie one pixel beyond the shared square; at (9, 20) the green box would show
    // if the outer container did not clip it.
    for (const Vec2 outside : {Vec2{29, 30}, {30, 29}, {50, 49}, {49, 50}, {9, 20}}) {
        EXPECT_TRUE(shows(shot, outside, black));
    }
    EXPECT_TRUE(shows(shot, {12, 12}, green));
    EXPECT_TRUE(shows(shot, {90, 90}, blue));
}

TEST_F(Drawing, ASnapshotFadesAsOneAndFollowsItsChildren) {
    auto& snapshot = stage.add<Snapshot>(Vec2{60, 60});
    snapshot.position({50, 50});
    snapshot.alpha = 0.5f;
    addBox(snapshot, {0, -20}, {200, 20}, red);
    auto& cover = addBox(snapshot, {0, -20}, {10, 10}, green);

    const Bitmap before = screenshot();
    // The children are combined first and faded afterwards. Fading them one by one would let a
    // quarter of the red through the green box.
    EXPECT_TRUE(shows(before, {50, 30}, {0, 0.5f, 0}));
    EXPECT_TRUE(shows(before, {25, 30}, {0.5f, 0, 0}));
    // The red box is 200 wide, but the snapshot ends at 20.
    EXPECT_TRUE(shows(before, {15, 30}, black));

    // The snapshot has already been drawn once, so moving or killing a child must make it draw its
    // contents again.
    cover.y = 20;
    EXPECT_TRUE(shows(screenshot(), {50, 70}, {0, 0.5f, 0}));
    cover.kill();
    EXPECT_TRUE(shows(screenshot(), {50, 70}, black));
}

TEST_F(Drawing, GradientsOutlinesMovedCornersAndMeshes) {
    auto& box = addBox(stage, {20, 50}, {20, 80}, {red, blue});
    box.stroke = green;
    box.strokeWidth = 4;
    auto& image = stage.add<Image>(plant("a.png", red, blue));
    image.position({60, 20});
    // Moves the two lower corners down by 20, stretching the picture from 10 to 30 into 10 to 50
    // with its colour change at 30. Unmoved, the pixel at 26 would be blue and the one at 45
    // empty.
    image.corners[2] = image.corners[1] = {0, 20};
    const MeshGeometry triangle{.vertices = {{0, 0}, {0, 40}, {40, 40}}, .uvs = {{0, 0}, {0, 1}, {1, 1}}};
    // The mesh is centred on its position by its bounds, so it spans 50 to 90 across and 60 to 100
    // down.
    stage.add<Mesh>(triangle, image.picture).position({70, 80});

    const Bitmap shot = screenshot();
    // The box runs from 10 to 90, and the centre of this pixel is 20.5 / 80, or about 0.256, of
    // the way from red to blue.
    EXPECT_TRUE(shows(shot, {20, 30}, {0.745f, 0, 0.255f}));
    // The outline straddles the edge, two units to either side, so its outer corner is at 8.
    EXPECT_TRUE(shows(shot, {8, 8}, green));
    EXPECT_TRUE(shows(shot, {60, 26}, red));
    EXPECT_TRUE(shows(shot, {60, 45}, blue));
    EXPECT_TRUE(shows(shot, {53, 72}, red));
    EXPECT_TRUE(shows(shot, {70, 95}, blue));
    EXPECT_TRUE(shows(shot, {85, 65}, black));
}

TEST_F(Drawing, AWiderWindowGetsABorderAndANewContextLosesNothing) {
    stage.add<Image>(plant("a.png", red, blue), Vec2{400, 100}).position({50, 50});
    EXPECT_TRUE(shows(screenshot(), {0, 10}, red));

    // The content keeps its size and is centred: 50 pixels are left over on each side and stay
    // black, though the picture is wide enough to cover them.
    engine.screen.resize({200, 100});
    const Bitmap shot = screenshot();
    EXPECT_TRUE(shows(shot, {49, 10}, black));
    EXPECT_TRUE(shows(shot, {50, 10}, red));
    EXPECT_TRUE(shows(shot, {149, 90}, blue));
    EXPECT_TRUE(shows(shot, {150, 90}, black));
}

/// Opaque pixels of one colour.
std::shared_ptr<Bitmap> bitmapOf(int side, Color color) {
    auto bitmap = std::make_shared<Bitmap>(side, side);
    for (int i = 0; i < side * side; ++i) {
        for (int channel = 0; channel < Bitmap::channels; ++channel) {
            bitmap->bytes[i * Bitmap::channels + channel] =
                static_cast<std::uint8_t>(std::array{color.r, color.g, color.b, 1.0f}[channel] * 255);
        }
    }
    return bitmap;
}

// Which copy of the pixels is drawn shows only when they change after going ahead, which a game's never do.
TEST_F(Drawing, ARehearsalLeavesNoTraceAndTheFirstFrameDrawsThePixelsThatWentAhead) {
    addBox(stage, {50, 50}, {60, 60}, Color{0.4f, 0.4f, 0.4f});
    stage.add<Image>(plant("a.png", {1, 0, 0.6f, 0.5f}, red)).position({50, 50});
    const auto ahead = bitmapOf(20, green);
    // The texture hands out the very bitmap that is rehearsed below, so the renderer can recognise
    // it as the same object.
    const auto texture = std::make_shared<Texture>(Texture::Kind::still, ahead->size(),
                                                   [ahead] { return std::shared_ptr<const Bitmap>{ahead}; });
    stage.add<Image>(Picture{.texture = texture, .size = ahead->size()}).position({1, 99});
    const Bitmap unrehearsed = screenshot();

    OffscreenContext context{engine.screen.pixelSize()};
    Renderer renderer;
    // The blue bitmap belongs to nothing on the stage and must not show up. The other is
    // overwritten in place right after this call, so a renderer that read it again while drawing
    // would show blue where the reference has green.
    renderer.rehearse(std::array<std::shared_ptr<const Bitmap>, 2>{bitmapOf(30, blue), ahead});
    *ahead = *bitmapOf(20, blue);
    DrawList list;
    list.flatten(stage, engine.screen);
    renderer.draw(list);
    EXPECT_EQ(context.readPixels().bytes, unrehearsed.bytes);
    renderer.draw(list);
    EXPECT_EQ(context.readPixels().bytes, unrehearsed.bytes) << "the second frame keeps what the first took";
}

TEST_F(Drawing, AColourThatAPngMakesTransparentShowsNothing) {
    // Two pixels, red and green, in RGB without alpha, with red named transparent.
    const std::string keyed{
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00"
        "\x00\x00\x01\x08\x02\x00\x00\x00\x7b\x40\xe8\xdd\x00\x00\x00\x06\x74\x52\x4e\x53\x00"
        "\xff\x00\x00\x00\x00\xa4\xc2\xc0\x1d\x00\x00\x00\x0f\x49\x44\x41\x54\x78\x9c\x63\xf8"
        "\xcf\xc0\xc0\xf0\x9f\x01\x00\x07\xff\x01\xff\x01\x7f\x89\xa7\x00\x00\x00\x00\x49\x45"
        "\x4e\x44\xae\x42\x60\x82",
        90};
    files.put(Folder::resources, "keyed.png", keyed);
    // Each of the two pixels is stretched to 50 units, so 25 and 75 are their middles.
    auto& image = stage.add<Image>(engine.pictures.load("keyed.png"), Vec2{100, 50});
    image.position({50, 50});
    const auto shot = screenshot();
    EXPECT_TRUE(shows(shot, {25, 50}, black));
    EXPECT_TRUE(shows(shot, {75, 50}, green));
}

TEST_F(Drawing, BadPicturesAreReportedAndDrawNothing) {
    const std::string whole = pngOf(20, red, blue);
    files.put(Folder::resources, "cut.png", whole.substr(0, whole.size() - 30));
    files.put(Folder::resources, "text.png", "no picture");
    files.put(Folder::temporary, "download.png", whole.substr(0, whole.size() - 30));
    for (const char* path : {"cut.png", "text.png", "absent.png"}) {
        // Loading still returns a picture that can be put on the stage; it merely draws nothing.
        // The direct file load below reports failure by its result instead.
        stage.add<Image>(engine.pictures.load(path), Vec2{200, 200});
    }
    EXPECT_FALSE(engine.pictures.loadFile(Folder::temporary, "download.png"));
    EXPECT_TRUE(shows(screenshot(), {50, 50}, black));
    // The names come sorted, not in the order of loading.
    EXPECT_THAT(engine.diagnostics.missing(),
                ElementsAre("image absent.png", "image cut.png", "image download.png", "image text.png"));
}

TEST_F(Drawing, NeighboursShareACommandUntilItIsFullAndTheUnseenAreLeftOut) {
    // Fills the first command to its limit, so that the next visible box has to open a second one.
    for (std::size_t i = 0; i < DrawList::mostQuadsInCommand; ++i) addBox(stage, {10, 10}, {1, 1}, red);
    addBox(stage, {500, 10}, {10, 10}, red);
    addBox(stage, {50, 50}, {10, 10}, green).blend = Blend::add;
    addBox(stage, {70, 70}, {10, 10}, blue);

    DrawList list;
    list.flatten(stage, engine.screen);
    ASSERT_EQ(list.commands().size(), 2u);
    // Green and blue share the command although their blend modes differ; the box at 500 is off
    // the screen and would have made it three.
    EXPECT_EQ(list.commands()[1].quadCount, 2u);
    EXPECT_TRUE(shows(screenshot(), {70, 70}, blue));
}

struct DenseDrawing : Drawing {
    DenseDrawing() : Drawing{{200, 200}} {}
};

TEST_F(DenseDrawing, SheetsAndPicturesComeFromTheirTwinsAndKeepTheirSize) {
    // The twin has twice the pixels and other colours than the plain sheet, so blue below proves
    // that the twin was drawn.
    files.put(Folder::resources, "sheet@2x.png", pngOf(40, green, blue));
    files.put(Folder::resources, "sheet.json", R"({"frameIndex": {"low": 1, "stray": 2}, "sheet": {
        "frames": [{"x": 0, "y": 10, "width": 16, "height": 10}], "sheetContentWidth": 20, "sheetContentHeight": 20}})");
    EXPECT_EQ(plant("sheet.png", red, red).size, Vec2(20, 20));
    EXPECT_EQ(plant("single.png", red, red).size, Vec2(20, 20));

    const ImageSheet sheet{engine, "sheet.png"};
    // Frame numbers start at 1, and the sheet has a single frame, so 2 leads nowhere.
    EXPECT_FALSE(sheet.frame("stray"));
    stage.add<Image>(sheet.frame("low")).position({50, 50});
    const Bitmap shot = screenshot();
    // The frame is 16 units wide around 50 and begins at 42, which is pixel 84 on this screen.
    EXPECT_TRUE(shows(shot, {84, 90}, blue));
    EXPECT_TRUE(shows(shot, {83, 90}, black));
}

// A file that changed after it was decoded ahead tells which pixels were drawn.
TEST_F(DenseDrawing, APictureDecodedAheadIsTakenByItsFirstTextureOnly) {
    files.put(Folder::resources, "splash.png", pngOf(20, blue, blue));
    files.put(Folder::resources, "splash@2x.png", pngOf(40, green, green));
    EXPECT_EQ(Pictures::decodeAhead(files, "splash.png", false)->file, "splash.png");
    auto decoded = Pictures::decodeAhead(files, "splash.png", true);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->file, "splash@2x.png");
    EXPECT_FALSE(Pictures::decodeAhead(files, "absent.png", true));

    engine.pictures.ahead(std::move(*decoded));
    // From here on green can come only from the pixels decoded ahead, and red only from reading
    // the file again.
    files.put(Folder::resources, "splash@2x.png", pngOf(40, red, red));
    const Picture picture = engine.pictures.load("splash.png");
    stage.add<Image>(picture).position({50, 50});
    EXPECT_TRUE(shows(screenshot(), {100, 100}, green));
    // As when the renderer has dropped the texture and makes it again.
    const auto made = picture.texture->pixels();
    EXPECT_THAT(std::span(made->pixel(0, 0), Bitmap::channels), ElementsAre(255, 0, 0, 255));
}

}  // namespace
}  // namespace tilepop
