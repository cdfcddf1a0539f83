/*
 * Counts down the cubes of one colour that a group of clouds has to catch, and lifts the clouds
 * when none are left to catch. A popped cube of that colour is copied as a picture that flies to
 * the group, and the count drops only when the flight time is over. Each counted cube short of the
 * last also speeds up the whirl, which slows again frame by frame.
 */
#include "core/gameplay/addon/cloudGroup.hpp"

#include "core/cf.hpp"
#include "core/gameplay/addon/cloud.hpp"
#include "core/gameplay/gameObject/basic.hpp"
#include "core/gameplay/pieceArt.hpp"

namespace tilepop {
namespace {

constexpr Millis flightTime = 400ms;
constexpr Millis deployDelayTime = 80ms;
constexpr float flightDip = 125;

constexpr float restingSpeed = 10;
constexpr float speedPerCube = 70;
// One catch at rest gives 10 + 70 = 80, the next frame leaves 78.4, and so on down to
// restingSpeed.
constexpr float speedKeptPerFrame = 0.98f;

struct LiveGroups {
    explicit LiveGroups(Board& /*board*/) {}

    std::map<int, Handle<CloudGroup>> byColor;
};

}  // namespace

CloudGroup::CloudGroup(Board& board, int color)
    : board_{board},
      type_{color},
      whirl_{board.ui.placeImage(*this,
                                 {.url = fmt::format("res/gameplay/addons/cloud/{}.png", color), .w = 137, .h = 153})},
      text_{board.ui.createText(*this, {.size = 32, .font = FONT::bernier, .color = COLOR::white1})} {
    board.kind("basic").subscirbe(catching_,
                                  [this](GameObject& cube) { return onEventDispatch(static_cast<Basic&>(cube)); });
    board.ui.engine.events.listen<FrameEvent>(catching_, [this](const FrameEvent& frame) { onFrame(frame.step); });
}

CloudGroup& CloudGroup::ofColor(Board& board, int color) {
    Handle<CloudGroup>& group = board.shared<LiveGroups>().byColor[color];
    // A dissolved group lives on while it fades, so a filled handle is not enough. A cloud that
    // comes then starts a new group.
    if (!group || group->isDestroyed_) group = board.add<CloudGroup>(board, color);
    return *group;
}

void CloudGroup::insert(Cloud& cloud, int count) {
    clouds_.push_back(&cloud);
    // The sum is kept so that the group can move to the mean of its clouds with each new one: x
    // 100 and 200 give 150.
    positionSum_ = positionSum_ + cloud.node().position();
    position(positionSum_ / static_cast<float>(clouds_.size()));
    checkForMax(count);
}

void CloudGroup::checkForMax(int count) {
    // The clouds' counts are not added up; the largest wins, so 10, 15 and 12 make 15.
    n_ = std::max(n_, count);
    text_.setText(n_);
}

bool CloudGroup::onEventDispatch(const Basic& cube) {
    if (cube.color() != type_) return false;
    suckObj(cube);
    return true;
}

// Returns extra flight time, not a delayed start. Three cubes at the same moment get 0, 160 and
// 240 ms.
Millis CloudGroup::stagger() {
    const Millis now = board_.ui.engine.time();
    const bool othersUnderWay = now < lastDeployFinishedTime_;
    lastDeployFinishedTime_ = std::max(now, lastDeployFinishedTime_) + deployDelayTime;
    return othersUnderWay ? lastDeployFinishedTime_ - now : 0ms;
}

void CloudGroup::suckObj(const Basic& cube) {
    const Millis time = flightTime + stagger();
    // The flying picture is a copy on the board, so it does not depend on the cube, which may go
    // meanwhile. The carrier travels to the group while the face dips inside it, and together they
    // make a curve.
    Group& carrier = board_.add();
    carrier.position(board_.contentToLocal(cube.localToContent()));
    auto& face = carrier.add<Image>(cube.face().picture, cube.face().size);
    face.position(cube.face().position());

    Tweens& tweens = board_.ui.tweens;
    tweens.to(face, {.y = flightDip}, {.time = time, .easing = standartFallingEasing()});
    tweens.to(carrier, {.position = position()},
              {.time = time, .easing = Easing::inOutQuad, .onComplete = carrier.killer()});
    // The level is not decided while the cube that may win it is in the air.
    board_.gate.waitFor(time, guard([this] { dec(); }));
}

void CloudGroup::dec() {
    // Cubes caught before the group dissolved may still land afterwards.
    if (isDestroyed_) return;
    n_ = std::max(n_ - 1, 0);
    if (n_ == 0) return dissolve();

    text_.setText(n_);
    board_.ui.audio.play("cloud_dec", {.delay = 1ms});
    enlarge();
    speed_ += speedPerCube;
}

void CloudGroup::enlarge() {
    shake(board_.ui.tweens, *this, 2, 250ms, {.xScale = 0.2f, .yScale = -0.1f});
}

void CloudGroup::onFrame(Seconds step) {
    whirl_.rotation -= speed_ * static_cast<float>(step.count());
    speed_ = std::max(speed_ * speedKeptPerFrame, restingSpeed);
}

void CloudGroup::dissolve() {
    isDestroyed_ = true;
    // Ends both the cube subscription and the frame listener, so from here only the tweens below
    // turn the whirl.
    catching_.reset();
    // The list is emptied first, which leaves the group no pointers to clouds that are about to be
    // destroyed.
    for (Cloud* cloud : std::exchange(clouds_, {})) cloud->lift();

    Ui& ui = board_.ui;
    ui.audio.play("cloud_destroy", {.delay = 1ms});
    text_.visible = false;
    ui.tweens.by(whirl_, {.scale = 0.5f, .rotation = -720}, {.time = 700ms, .easing = Easing::inQuad});
    // Starts as the first tween ends and removes the group after 1400 ms in all.
    ui.tweens.by(whirl_, {.rotation = -720, .alpha = -1}, {.time = 700ms, .delay = 700ms, .onComplete = killer()});
    ui.timers.delay(300ms, *this, [this] { board_.ui.emitter(board_, "cloud", {.x = x, .y = y}); });
}

}  // namespace tilepop
