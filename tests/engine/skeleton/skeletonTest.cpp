/*
 * Tests how skeleton data turns into the quads to draw: placement, colour, timelines, targets,
 * skins and the errors for faulty input. Each test reads a small document through
 * `sampleSkeleton`, whose parts are all 20 by 10 and centred on (100, 0), so expected corners can
 * be worked out by hand. Most tests pose the skeleton with `show` and then inspect its quads.
 */
#include "engine/skeleton/skeleton.hpp"

#include "sampleSkeleton.hpp"

#include <gmock/gmock.h>

namespace tilepop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "(" << arg.x << ", " << arg.y << ")";
    return (arg - Vec2{x, y}).length() < 0.01f;
}

// Starts from the setup pose so that nothing is left over from an earlier call, then applies the
// animation directly, without tracks or mixing. The name must exist, since the result of the
// search is dereferenced unchecked.
void show(Skeleton& skeleton, std::string_view animation, float time) {
    skeleton.pose() = skeleton.data().setupPose;
    skeleton.data().findAnimation(animation)->apply(time, skeleton.pose());
    skeleton.updateWorldTransform();
}

Vec2 centreOf(const Skeleton::Quad& quad) {
    return (quad.corners[0] + quad.corners[2]) / 2;
}

std::vector<std::string> partsShown(const Skeleton& skeleton) {
    std::vector<std::string> names;
    // Only the cap is on the second page. On the first, arm begins at the left edge and fist at 20
    // of 200 pixels, so any u above 0 means fist.
    for (const auto& quad : skeleton.quads())
        names.emplace_back(quad.page == 1 ? "cap" : quad.uv.left > 0 ? "fist" : "arm");
    return names;
}

TEST(Skeleton, PlacesAndColoursItsSlotsAtTheDataScale) {
    const Skeleton skeleton{sampleSkeleton(R"({"bones": {"arm": {"at": [33, 44]}}, "slots": ["arm",
        {"name": "hidden", "part": "arm", "alpha": 0},
        {"name": "glow", "part": "cap-red", "move": [0, 40], "rotate": 90, "scale": 2, "blend": "add", "alpha": 0.5,
         "tint": "#ff0000"}]})",
                                           0.5f)};

    ASSERT_EQ(skeleton.quads().size(), 2u);
    // At half scale the part is 10 by 5 around (50, 0). The bone's own place is just a pivot and
    // does not shift the part. The slot with alpha 0 yields no quad.
    EXPECT_THAT(skeleton.quads()[0].corners, ElementsAre(IsAt(45, -2.5), IsAt(55, -2.5), IsAt(55, 2.5), IsAt(45, 2.5)));
    const Skeleton::Quad& glow = skeleton.quads()[1];
    // The move puts the centre at (100, 40), halved to (50, 20). Scale 2 undoes the halving of the
    // size, and the quarter turn makes it 10 wide and 20 high, with the first corner now at the
    // upper right.
    EXPECT_THAT(glow.corners, ElementsAre(IsAt(55, 10), IsAt(55, 30), IsAt(45, 30), IsAt(45, 10)));
    EXPECT_EQ(glow.page, 1u);
    EXPECT_EQ(glow.uv, (Rect{0.5f, 0.1f, 0.7f, 0.2f}));
    EXPECT_EQ(glow.color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(glow.blend, Blend::add);
}

TEST(Skeleton, TimelinesMoveBonesAboutTheirPivotsAndCarryTheirChildren) {
    Skeleton skeleton{sampleSkeleton(R"({
        "bones": {"arm": {"at": [80, 0], "parent": "body"}, "body": {"at": [50, 0]}},
        "slots": ["arm"],
        "animations": {
            "slide": {"arm.move": [[1, 10, 0], [2, 20, 0, "linear"], [3, 120, 0, "step"], [5, 20, 0, "inQuad"], [8, 120, 0]]},
            "turn": {"body.rotate": [[0, 90]]},
            "stretch": {"like": "turn", "arm.scale": [[0, 2, 1]]},
            "turnBack": {"like": "stretch", "body.rotate": [[0, -90]], "arm.scale": []}}})")};
    const struct {
        const char* animation;
        float time;
        Vec2 centre;
    } cases[]{
        {"slide", 0, {110, 0}},   {"slide", 1.5f, {115, 0}},  {"slide", 2.9f, {120, 0}}, {"slide", 3, {220, 0}},
        {"slide", 4, {195, 0}},   {"slide", 6, {145, 0}},     {"slide", 99, {220, 0}},   {"turn", 0, {50, 50}},
        {"stretch", 0, {50, 70}}, {"turnBack", 0, {50, -50}},
    };
    for (const auto& [animation, time, centre] : cases) {
        show(skeleton, animation, time);
        EXPECT_THAT(centreOf(skeleton.quads()[0]), IsAt(centre.x, centre.y)) << animation << " at " << time;
    }
}

TEST(Skeleton, ABoneFliesToWhereverTheGameMovesItsTarget) {
    Skeleton skeleton{sampleSkeleton(R"({
        "bones": {"arm": {"at": [100, 0], "parent": "cart", "target": "aim"}, "cart": {}, "aim": {"at": [0, -600]}},
        "slots": ["arm"],
        "animations": {"throw": {"cart.rotate": [[0, 30]], "arm.toward": [[0, 0], [1, 1]]}}})",
                                     0.5f)};

    // `show` resets the pose but not this position, so a place set by the game survives until
    // `setToSetupPose`. It is given in scaled units, whereas the -600 of the document becomes
    // -300.
    skeleton.findBone("aim")->position = {70, -200};
    show(skeleton, "throw", 1);
    // At a share of 1 the bone sits exactly on its target, whatever the turn of its parent.
    EXPECT_THAT(centreOf(skeleton.quads()[0]), IsAt(70, -200));

    skeleton.setToSetupPose();
    show(skeleton, "throw", 1);
    EXPECT_THAT(centreOf(skeleton.quads()[0]), IsAt(0, -300));
    EXPECT_EQ(skeleton.findBone("tail"), nullptr);
}

TEST(Skeleton, SkinsAndKeysChooseTheParts) {
    Skeleton skeleton{sampleSkeleton(R"({
        "slots": ["arm", {"name": "cap", "part": "cap-%"}],
        "skins": {"red": {}, "blue": {"arm": "fist", "fist": ""}},
        "animations": {"punch": {"arm.part": [[1, "fist"]]}}})")};
    const auto partsAt = [&](std::string_view skin, float time) {
        skeleton.setSkin(skin);
        show(skeleton, "punch", time);
        return partsShown(skeleton);
    };
    std::string problem;
    skeleton.onProblem = [&](const std::string& message) { problem = message; };

    EXPECT_THAT(partsAt("", 0.9f), ElementsAre("arm"));
    // A replacement is looked up once: arm becomes fist, and is not sent on through the entry for
    // fist. At 1 s the key itself chooses fist, and that entry then applies.
    EXPECT_THAT(partsAt("blue", 0), ElementsAre("fist"));
    EXPECT_THAT(partsAt("blue", 1), ElementsAre());
    EXPECT_THAT(partsAt("red", 1), ElementsAre("fist", "cap"));
    EXPECT_EQ(problem, "");
    // An unknown skin is reported and the one before stays in force, so the red cap is still
    // there. This line depends on the call for red just above it.
    EXPECT_THAT(partsAt("green", 0), ElementsAre("arm", "cap"));
    EXPECT_THAT(problem, HasSubstr("green"));
}

TEST(SkeletonData, SaysWhatIsWrongWithItsInput) {
    const auto animated = [](const std::string& timelines) {
        return R"({"slots": ["arm"], "animations": {"a": {)" + timelines + "}}}";
    };
    // Pairs a document with a fragment its error message must contain. The fragments name the
    // slot, skin or timeline at fault, as that is what leads an artist to the mistake.
    const std::pair<std::string, std::string> cases[]{
        {"[]", "no list of slots"},
        {R"({"slots": ["leg"]})", R"(slot "leg": the drawing has no part "leg")"},
        {R"({"slots": ["arm", "arm"]})", "listed twice"},
        {R"({"slots": [7]})", "7 is not a name"},
        {R"({"slots": [{"name": "arm", "bone": "hip"}]})", R"(no bone "hip")"},
        {R"({"slots": [{"name": "arm", "tint": "#12345g"}]})", "not a colour"},
        {R"({"slots": [], "skins": {"wet": {"arm": "fin"}}})", R"(skin "wet": the drawing has no part "fin")"},
        {R"({"slots": [], "bones": {"a": {"parent": "b"}, "b": {"target": "a"}}})", "depends on itself"},
        {animated(R"("like": "a")"), "depends on itself"},
        {animated(R"("like": "b")"), R"(no animation "b")"},
        {animated(R"("root.spin": [[0, 1]])"), R"(animation "a": timeline "root.spin": there is no property)"},
        {animated(R"("root.move": [[0, 1]])"), "not a number"},
        {animated(R"("root.toward": [[0, 1]])"), "no target"},
        {animated(R"("arm.alpha": [[1, 1], [0, 0]])"), "comes before"},
        {animated(R"("arm.alpha": [[0, 1, "wobbly"]])"), R"(no easing "wobbly")"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { sampleSkeleton(each.first); }, ThrowsMessage<SkeletonError>(HasSubstr(each.second)));
    }
    // In turn: a part before any page, a page without its height, a part with too few numbers, and
    // an unknown word.
    for (const char* atlas : {"part a 0 0 1 1 0 0 1 1", "page a.png 0 8", "page a.png 8 8\npart a 0 0", "hello"}) {
        EXPECT_THROW(SkeletonAtlas::parse(atlas), SkeletonError) << atlas;
    }
}

}  // namespace
}  // namespace tilepop
