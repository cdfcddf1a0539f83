/*
 * Runs the chest of the top bar: its looping animation, the progress towards a full box, and the
 * claim button that replaces the progress when the box is full. The visibility of that button is
 * itself the record of being full, and it selects the loop to play. A busy flag keeps the loop
 * from starting while stars fly in or the chest is lent to another group. Both of those end by
 * playing the loop, which also clears the flag.
 */
#include "core/menu/starChest.hpp"

#include "core/cf.hpp"
#include "utils/ui.hpp"
#include "utils/upgrade.hpp"

#include <fmt/core.h>

namespace tilepop {
namespace {

// Heights from the base line of the top bar. The skeleton draws the chest far above its origin.
constexpr float chestOriginY = 630;
constexpr float nicheY = 80;
constexpr float progressY = 150;
constexpr Vec2 fillSize{148, 28};

/// The sparks of one star, in the chest's own frame; the skeleton draws the star itself.
struct Flight {
    // The sparks show up after this delay, stay at `from` for `waits`, and then travel by `way` in
    // 400 ms.
    Millis appears;
    Vec2 from;
    Vec2 way;
    Millis waits;
};

constexpr Flight alone{1ms, {0, 185}, {0, -600}, 800ms};
// The first sets off at 501 ms, the second at 800 and the third at 1200, so the last lands at
// about 1600 ms. The paths converge: the outer two end at x -40 and 0.
constexpr std::array<Flight, 3> together{{{1ms, {-141, 166}, {101, -600}, 500ms},
                                          {100ms, {0, 185}, {0, -600}, 700ms},
                                          {200ms, {150, 162}, {-150, -600}, 1000ms}}};

void fly(Ui& ui, Group& chest, const Flight& flight) {
    // Both emitters start at the same point, so the moving sparks take over where the resting ones
    // appeared.
    const EmitterOptions start{.x = flight.from.x, .y = flight.from.y};
    ui.audio.play("starshow");
    ui.timers.delay(flight.appears, chest, [&ui, &chest, start] { ui.emitter(chest, "stars", start); });
    ui.timers.delay(flight.appears + flight.waits, chest, [&ui, &chest, start, way = flight.way] {
        ui.tweens.by(ui.emitter(chest, "mstars", start), {.position = way}, {.time = 400ms, .easing = Easing::inQuad});
        ui.audio.play("startochest", {.delay = 150ms});
    });
}

}  // namespace

StarChest::StarChest(Ui& ui, float baseLine, Group& sparks)
    : ui_{ui},
      sparks_{sparks},
      chestHome_{ui.centerX, baseLine + chestOriginY},
      chest_{ui.loadSkeleton(*this, {.dir = "res/menu/skeletons/chest/",
                                     .name = "Stars",
                                     .x = chestHome_.x,
                                     .y = chestHome_.y,
                                     .scale = 0.5,
                                     .skin = "normal",
                                     .groupId = "topui"})},
      progress_{ui.createGroup(*this, {.x = ui.centerX, .y = baseLine + progressY})},
      claim_{ui.createButton(*this, {.image_default = "res/menu/common/btn-chest.png",
                                     .caption = {.text = ui.LOC("menu.CLAIM"),
                                                 .size = 28,
                                                 .font = FONT::coiny,
                                                 .shadow = Shadow{0, 2, COLOR::shadow1},
                                                 .w = 140},
                                     .x = progress_.x,
                                     .y = progress_.y,
                                     .width = 170,
                                     .height = 56,
                                     .offset = {0, -3},
                                     .over_scale = {0.95, 0.95},
                                     .disabled_alpha = 1,
                                     .onpress = [this](Button& button) { call(onOpen, button, true); }})} {
    buildProgress();
    // This also makes full() false, the state from which the first call of stars() starts.
    claim_.visible = false;
    // An invisible button over the chest. It reports whether the box is full, while the claim
    // button can always report true, as it shows only then.
    ui.createButton(*this, {.image_default = "res/nil.png",
                            .x = ui.centerX,
                            .y = baseLine + nicheY,
                            .width = 120,
                            .height = 120,
                            .onpress = [this](Button& button) { call(onOpen, button, full()); }});
    // The chest starts to loop on the next frame, unless stars or a window have taken it by then.
    ui.timers.delay(1ms, *this, [this] {
        if (!busy_) playLoop();
    });
}

void StarChest::buildProgress() {
    ui_.createImageRect(progress_, {.image = "res/menu/common/progress-chest-over.png"});
    filled_ = &progress_.add<Container>(Vec2{0, fillSize.y});
    filled_->anchor = {0, 0.5};
    filled_->x = -fillSize.x / 2;
    filled_->toBack();
    ui_.createImageRect(*filled_, {.image = "res/menu/common/progress-chest.png", .align = {0, 0.5}});
    count_ = &ui_.createText(progress_, {.text = "0/20", .shadow = Shadow{0, 2, COLOR::fade}, .w = fillSize.x - 20});
}

void StarChest::stars(int value, int max) {
    max_ = max;
    // 5 of 20 stars give a width of 37 out of 148. A maximum of 0 is taken as 1 to avoid dividing
    // by zero, and surplus stars do not widen the bar further.
    const float width = fillSize.x * clamp(static_cast<float>(value) / std::max(max, 1), 0, 1);
    filled_->size.x = width;
    // The picture is moved back by half of the width, so that its left end stays at the left edge
    // while the container grows.
    filled_->child(0).x = -width / 2;
    count_->setText(fmt::format("{}/{}", value, max));

    const bool isFull = value >= max;
    // full() still holds the state of the previous call, so the swap and the sparks below happen
    // only when the box becomes full or stops being full.
    if (isFull == full()) return;
    progress_.visible = !isFull;
    claim_.visible = isFull;
    if (isFull) celebrate();
    // A busy chest is left alone, so that the flight or the borrower's animation is not cut off.
    // The loop that follows looks at full() again and catches up with the change.
    if (!busy_) playLoop();
}

void StarChest::celebrate() {
    for (const float offset : {-80, -40, 0, 40, 80}) {
        ui_.emitter(sparks_, "chstars", {.x = claim_.x + offset, .y = claim_.y});
    }
    ui_.tweens.from(claim_, {.scale = 1.2f}, {.time = 100ms, .isProtected = true});
}

void StarChest::playLoop() {
    busy_ = false;
    chest_.onComplete = {};
    chest_.setAnimationByName(0, full() ? "Heder_Full_loop" : "Heder_loop", true);
}

void StarChest::flyIn(int stars, Callback onArrived) {
    // The count selects both the animation and the sparks, and there are only three of each. A
    // count of 0 still flies one star, and 5 flies three.
    const int count = clamp(stars, 1, 3);
    busy_ = true;
    chest_.setAnimationByName(0, fmt::format("Heder_Stars{}_in", count), false);
    chest_.onComplete = [this, onArrived = std::move(onArrived)](const std::string&) {
        playLoop();
        onArrived();
    };
    // Two stars use the first two flights of the three.
    for (int star = 0; star < count; ++star) fly(ui_, chest_, count == 1 ? alone : together[star]);
}

SkeletonObject& StarChest::lendChest(Group& borrower) {
    busy_ = true;
    borrower.insert(chest_);
    // The home is kept in content coordinates and has to be converted to the frame of the new
    // parent, or the chest would jump on the screen.
    chest_.position(borrower.contentToLocal(chestHome_));
    return chest_;
}

void StarChest::takeChestBack() {
    // Tweens are cancelled first, since one that was still running would go on changing the
    // position or alpha restored below.
    ui_.tweens.cancel(chest_);
    // Index 0 is the chest's original place as the first child, under the progress and the
    // buttons.
    insert(chest_, 0);
    chest_.position(chestHome_);
    chest_.alpha = 1;
    playLoop();
}

}  // namespace tilepop
