/*
 * Shows hearts and gold in the top bar, with a countdown beside the hearts. New amounts are stored
 * as targets, and the frame handler rolls the shown numbers towards them at its own pace. A hearts
 * record also decides which heart icon shows and which moment the countdown runs to. When that
 * moment has passed, the record is read again and applied, which starts the next countdown or ends
 * it.
 */
#include "core/menu/counters.hpp"

#include "core/cf.hpp"
#include "core/widgets/boosterTile.hpp"
#include "data/data.hpp"
#include "utils/ui.hpp"

#include <fmt/core.h>

#include <cmath>

namespace tilepop {
namespace {

// The wells are painted into the top bar.
constexpr float wellY = 68;
constexpr float heartX = -310;
constexpr float statusX = -218;
constexpr float heartPlusX = -132;
constexpr float goldX = 140;
constexpr float amountX = 232;
constexpr float goldPlusX = 318;
constexpr float wellRoom = 100;
constexpr float iconSize = 90;

constexpr int heartsAtStart = 5;
constexpr Millis rollingPause = 33ms;
constexpr Millis restingPause = 100ms;

}  // namespace

std::string minutesAndSeconds(EpochSeconds seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

RollingCounter::RollingCounter(Label& text, int value) : toValue{value}, text_{text} {
    show(value);
}

void RollingCounter::quickset(int value) {
    toValue = value;
    show(value);
}

bool RollingCounter::roll() {
    if (cValue_ == toValue) return false;
    // Rounding down makes the step 0 only when one is left to climb, and then the target is shown
    // directly. From 0 to 10 it shows 5, 7, 8, 9, 10; from 10 to 0 it shows 5, 2, 1, 0.
    const int step = static_cast<int>(std::floor((toValue - cValue_) / 2.0));
    show(step == 0 ? toValue : cValue_ + step);
    return true;
}

void RollingCounter::show(int value) {
    cValue_ = value;
    text_.setText(value);
}

Counters::Counters(Ui& ui, Data& data)
    : ui_{ui},
      data_{data},
      heartIcon_{addIcon(currencyIcon("heart"), heartX)},
      infin_{addIcon(currencyIcon("heart-inf"), heartX)},
      goldIcon_{ui.createImageRect(
          *this, {.image = currencyIcon("gold"), .x = goldX, .y = wellY, .width = iconSize, .height = iconSize})},
      status_{addText(statusX, ui.LOC("menu.full"), wellRoom)},
      heart_{addText(heartX, "", 50), heartsAtStart},
      gold_{addText(amountX, "", wellRoom), 0} {
    infin_.visible = false;
    heart_.text().setTextColor(COLOR::white);
    heart_.text().y -= 2;
    addPlus(heartPlusX, [this] {
        // The plus stays visible with unlimited hearts, but a press then does nothing.
        if (!infin_.visible) call(onHeartsPlus);
    });
    addPlus(goldPlusX, [this] { call(onGoldPlus); });
}

Button& Counters::addIcon(const std::string& image, float x) {
    return ui_.createButton(*this, {.image_default = image,
                                    .x = x,
                                    .y = wellY,
                                    .width = iconSize,
                                    .height = iconSize,
                                    .silence = true,
                                    .onpress = [this](Button&) { call(onHeartIcon); }});
}

Label& Counters::addText(float x, const Printable& text, float room) {
    return ui_.createText(*this, {.text = text,
                                  .x = x,
                                  .y = wellY,
                                  .size = 40,
                                  .font = FONT::bernier,
                                  .color = COLOR::top,
                                  .shadow = Shadow{0, 2, COLOR::shadow1},
                                  .w = room});
}

void Counters::addPlus(float x, Callback onpress) {
    ui_.createButton(*this, {.image_default = "res/menu/common/btn-plus.png",
                             .x = x,
                             .y = wellY,
                             .width = 60,
                             .height = 60,
                             .over_scale = {0.92, 0.92},
                             .onpress = [onpress = std::move(onpress)](Button&) { onpress(); }});
}

RollingCounter* Counters::counter(std::string_view kind) {
    if (kind == "gold") return &gold_;
    return kind == "heart" ? &heart_ : nullptr;
}

Vec2 Counters::iconPosition(std::string_view kind) const {
    // Any kind other than "gold" gets the place of the heart, unlike counter(), which returns null
    // for an unknown kind.
    return localToContent(kind == "gold" ? goldIcon_.position() : heartIcon_.position());
}

void Counters::hearts(const HeartsRecord& record) {
    // A type of 1 means unlimited hearts and a higher one limited hearts. Below 1, neither heart
    // icon is shown.
    const bool limited = record.t > 1;
    infin_.visible = record.t == 1;
    heartIcon_.visible = heart_.text().visible = limited;
    // Only the target changes here, so the number rolls there in the following frames.
    heart_.toValue = record.v;

    if (!limited) {
        hNextTime_ = record.expire;
    } else if (record.v < record.max) {
        hNextTime_ = record.next;
    } else {
        // With no end time countDown() returns at once, so the text set here is not overwritten.
        hNextTime_.reset();
        status_.setText(ui_.LOC("menu.full"));
    }
}

void Counters::onFrame(Millis time) {
    // utime_ is the earliest time for the next pass; frames before it cost nothing more than this
    // test.
    if (time < utime_) return;
    countDown();
    const bool goldMoved = gold_.roll();
    // Both counters are rolled into variables before the test, since calling them inside the ||
    // would leave the hearts standing while the gold moves.
    const bool heartsMoved = heart_.roll();
    utime_ = time + (goldMoved || heartsMoved ? rollingPause : restingPause);
}

void Counters::countDown() {
    if (!hNextTime_) return;
    const EpochSeconds now = data_.now();
    // At the very second of the end this still shows 00:00; the record is read again only once
    // that second is over.
    if (*hNextTime_ >= now) return status_.setText(minutesAndSeconds(*hNextTime_ - now));

    // Reading the record adds the heart that has come due. Unlimited hearts stay until the server ends them.
    HeartsRecord record = data_.hearts();
    // Clearing the passed end in this local copy makes hearts() store no end time for unlimited
    // hearts. The countdown then rests at 00:00 instead of reading the record again at every pass.
    if (record.expire && *record.expire < now) {
        record.expire.reset();
        status_.setText(minutesAndSeconds(0));
    }
    hearts(record);
}

}  // namespace tilepop
