/*
 * Checks the toolkit's layout without a window: screen geometry, the names of frames in sheets,
 * labels, colours, sliced images, and how time travels down a tree of groups. Apart from the plain
 * conversions, a test builds its own Toolkit, whose constructor has already loaded the constants
 * and the sheets, creates nodes on its stage and reads back their bounds, children or text. The
 * tests share no Toolkit, so a font fix or a missed image in one does not show in another.
 */
#include "toolkitFixture.hpp"

namespace tilepop {
namespace {

TEST(Geometry, TheSafeAreaTakesHalfOfTheMargin) {
    const ScreenGeometry wide{Screen{{}, {850, 1334}}};
    EXPECT_EQ(wide.SO, Vec2(-50, 0));
    EXPECT_EQ(wide.FS, Vec2(850, 1334));
    // The screen runs from x = -50 to 800. The safe area gives up 25 of the 50 on either side, so
    // it runs from -25 to 775, and its centre is (-25 + 775) / 2 = 375.
    EXPECT_EQ(Rect({wide.AS.left, wide.AS.top, wide.AS.right, wide.AS.bottom}), Rect({-25, 0, 775, 1334}));
    EXPECT_EQ(wide.AS.margin, Rect({25, 0, 25, 0}));
    EXPECT_EQ(wide.AS.cc, Vec2(375, 667));
}

TEST(Sheets, AFrameIsNamedByTheLastFolderAndTheFile) {
    // The extension goes, and so does the "tx-" in front of a folder's name.
    const std::pair<std::string_view, std::string_view> cases[] = {{"res/gameplay/ui/pause.png", "ui/pause"},
                                                                   {"res/0.png", "res/0"},
                                                                   {"res/menu/gallery/bg.jpg", "gallery/bg"},
                                                                   {"res/tx-team/btn.png", "team/btn"}};
    for (const auto& [path, key] : cases) EXPECT_EQ(rext(path), key);
}

TEST(Sheets, ImagesComeFromASheetOrAFileAndKeepTheirPath) {
    Toolkit kit;
    for (const char* path : {"res/gameplay/ui/pause.png", "res/0.png"}) {
        const Image& image = kit.ui.createImageRect(kit.stage, {.image = path, .width = 85, .height = 85});
        EXPECT_TRUE(image.picture);
        EXPECT_EQ(image.picture.path, path);
    }
    EXPECT_FALSE(kit.ui.hasImage("res/none.png"));
    // Asking with hasImage() records no miss, while creating the image does, so this check has to
    // come before the creation.
    EXPECT_FALSE(kit.missed("image res/none.png"));
    EXPECT_FALSE(kit.ui.createImageRect(kit.stage, {.image = "res/none.png"}).picture);
    EXPECT_TRUE(kit.missed("image res/none.png"));
}

TEST(Sheets, AnAtlasAnswersToItsFolderAndCanBeSearched) {
    Toolkit kit;
    Atx& atx = kit.ui.atx;
    EXPECT_FALSE(atx.frame("res/team/pic-7"));
    atx.load("res/tx-team.png", "res/team/");
    EXPECT_TRUE(atx.frame("res/team/pic-7"));
    EXPECT_EQ(atx.frame("res/menu/currency/gold.png").size, Vec2(90, 90));
    EXPECT_EQ(atx.search("res/team/", {"pic%-%d+"}).size(), 20u);
    // The patterns are alternatives: 20 frames match the first, and the second brings in 43 more.
    EXPECT_EQ(atx.search("res/team/", {"pic%-%d+", "flag%-.+"}).size(), 63u);
}

TEST(Labels, AFontIsMovedByItsPlatformsOffsetUntilThatIsFixed) {
    Toolkit kit{{.device = imaginaryDevice(DeviceKind::ios)}};
    const auto offset = [&](FONT font) { return kit.ui.createText(kit.stage, {.size = 48, .font = font}).offset_y(); };
    // The offset is a fraction of the size: 0.15 * 48 = 7.2 here, and the fix of 0.5 below gives
    // 24.
    EXPECT_FLOAT_EQ(offset(FONT::coiny), 7.2f);
    EXPECT_EQ(offset(FONT::bernier), 0);
    // The fix for coiny names another platform and so leaves its offset alone, and an unknown font
    // is passed over.
    kit.ui.fonts.applyFix(jsonOf(R"({"coiny": {"android": 1}, "bernier": {"ios": 0.5}, "other": {"ios": 1}})"));
    EXPECT_FLOAT_EQ(offset(FONT::coiny), 7.2f);
    EXPECT_EQ(offset(FONT::bernier), 24);

    FontTable simulated{"simulator:ios", "simulator"};
    simulated.applyFix(jsonOf(R"({"coiny": {"simulator": 0.5, "simulator:ios": 1}})"));
    // Both platform names occur in the fix, and the one that the table was given first wins.
    EXPECT_EQ(simulated[FONT::coiny].offset, 1);
}

TEST(Labels, AreSqueezedOnlyWhileTheyAreTooWide) {
    Toolkit kit;
    Label& label = kit.ui.createText(kit.stage, {.text = "Much too long for its plate", .w = 100});
    EXPECT_NEAR(label.contentBounds().width(), 100, 0.01);
    // The squeeze is horizontal, and a text that fits returns to its natural width instead of
    // being stretched to 100.
    EXPECT_EQ(label.yScale, 1);
    label.setText(5);
    EXPECT_EQ(label.getText(), "5");
    EXPECT_EQ(label.xScale, 1);
}

TEST(Labels, LinesAreStackedAndCentredAsABlock) {
    Toolkit kit;
    MultiLabel& text = kit.ui.createMultiText(kit.stage, {.text = "€😀\nдва", .x = 100, .y = 200, .size = 32});
    ASSERT_EQ(text.content().size(), 2u);
    EXPECT_EQ(text.content()[1]->getText(), "два");
    EXPECT_FLOAT_EQ(text.content()[1]->y - text.content()[0]->y, 32);
    EXPECT_NEAR((text.contentBounds().centre() - Vec2(100, 200)).length(), 0, 0.01);
    text.setText("a\nb\n");
    // The last line break starts a third, empty line.
    EXPECT_EQ(text.numChildren(), 3u);
}

TEST(Labels, NoTextMakesNoLineButTheEmptyTextMakesOne) {
    Toolkit kit;
    Group& block = kit.stage.add();
    kit.ui.createImageRect(block, {.image = "res/0.png", .x = 50, .width = 20, .height = 20});
    MultiLabel& text = kit.ui.createMultiText(block, {.size = 32});
    EXPECT_THAT(text.content(), testing::IsEmpty());
    // The image covers 50 ± 10 by 0 ± 10. If the label without lines counted as a point at its
    // origin, the left edge would be 0.
    EXPECT_EQ(block.contentBounds(), Rect({40, -10, 60, 10}));

    text.setText("");
    EXPECT_EQ(text.content().size(), 1u);
    text.setText({});
    EXPECT_EQ(text.numChildren(), 0u);

    // A button's caption is one empty line unless its caption is given.
    EXPECT_EQ(kit.ui.createButton(kit.stage, {}).caption.content().size(), 1u);
    EXPECT_THAT(kit.ui.createButton(kit.stage, {.caption = {.size = 64}}).caption.content(), testing::IsEmpty());
}

TEST(Vo, ColoursAndSlices) {
    // 15418436 is 0xEB4444, where 0xEB is 235 and 0x44 is 68.
    EXPECT_EQ(rgb(15418436), Color::bytes(235, 68, 68));
    // Alpha comes from the top byte, so six hex digits alone give a transparent colour.
    EXPECT_EQ(rgba(0x112233).a, 0);
    EXPECT_EQ(rgba(0xff112233, 0.5f).a, 0.5f);

    Toolkit kit;
    const Mesh& strip = kit.vo.image3x1(
        kit.stage, {.image = "res/0.png", .pos = {400, 100}, .size = Vec2{60, 70}, .width = 640, .side = 0.5});
    // The strip covers 400 ± 320 by 100 ± 35: its length comes from width, not from the 60 in
    // size.
    EXPECT_EQ(strip.contentBounds(), Rect({80, 65, 720, 135}));
}

/// A node of a page's own making, which takes frames.
struct Gauge : Group, Updatable {
    Gauge(std::string& reached, char name) : reached{reached}, name{name} {}
    void update(Seconds) override { reached += std::string{"u"} + name + " "; }
    std::string& reached;
    char name;
};

/// One that takes seconds too.
struct Countdown final : Gauge, Tickable {
    using Gauge::Gauge;
    void call2visible(EpochSeconds) override { reached += std::string{"t"} + name + " "; }
};

TEST(Vo, TimeReachesEveryVisibleChildThatTakesIt) {
    Toolkit kit;
    std::string reached;
    VoGroup& root = kit.vo.group(kit.stage);
    root.add<Countdown>(reached, 'a');
    // An 'x' names a node that must not be reached, here and in the next test.
    root.add<Countdown>(reached, 'x').visible = false;
    root.add<Gauge>(reached, 'b');
    root.add<Gauge>(reached, 'x').visible = false;
    root.update(1s);
    EXPECT_EQ(std::exchange(reached, ""), "ua ub ");
    root.call2visible(0);
    EXPECT_EQ(reached, "ta ");
}

TEST(Vo, TimeReachesOnlyUnbrokenChainsOfVisibleGroups) {
    Toolkit kit;
    std::string reached;
    const auto listener = [&](Group& parent, char name, const VoOptions& options = {}, bool keeps = false) -> VoGroup& {
        VoGroup& group = kit.vo.group(parent, options);
        // The comma appends the name first and then returns keeps. True stops the second from
        // going on to the group's children, as below 'd'.
        group.tick1s = [&reached, name, keeps](EpochSeconds) { return reached += name, keeps; };
        return group;
    };
    VoGroup& root = listener(kit.stage, 'a');
    listener(listener(root, 'b'), 'c');
    listener(listener(root, 'x', {.hide = true}), 'x');
    // The list is visible, yet it breaks the chain.
    listener(kit.vo.list(root), 'x');
    listener(listener(root, 'd', {}, true), 'x');
    root.call2visible(0);
    EXPECT_EQ(reached, "abcd");
}

}  // namespace
}  // namespace tilepop
