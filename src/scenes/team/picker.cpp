/*
 * Lines up buttons at equal steps in a sideways scroll view and lengthens the scrolled content
 * with each one. Entries are known only by their order, which is also what `scrollTo` takes.
 */
#include "scenes/team/picker.hpp"

#include <algorithm>

namespace tilepop::team {
namespace {

constexpr Vec2 viewSize{668, 230};
constexpr float endRoom = 80;

}  // namespace

Picker::Picker(Shell& shell, const std::string& caption, float step)
    : PageTools{shell},
      view_{add<ScrollView>(shell.engine, ScrollOptions{.size = viewSize, .axis = Axis::horizontal})},
      step_{step} {
    kit_.panelBG(*this, "h-scroll-bg", viewSize, {.z = 1});
    kit_.panelBG(*this, "scroll-fade", viewSize);
    addNote(*this, caption, {0, viewSize.y / 2 + 18}, paragraphWidth);
}

Group& Picker::addEntry(Callback press) {
    const auto click = [this, press = std::move(press)](VoButton&) {
        ui_.audio.play("menuclick");
        press();
    };
    // With a step of 100 the first entry stands at 80 and the second at 180, which makes the
    // length 260: the same room of 80 at both ends.
    const float at = entryX(count_++);
    view_.scrollLength(at + endRoom);
    return vo_.fxbutton(view_.content(), {.pos = {at, viewSize.y / 2}}, {.press = click});
}

void Picker::scrollTo(int entry) {
    // With ten entries 100 apart the length is 1060. Entry 5 at 580 gives 580 - 334 = 246, and the
    // last is held at 1060 - 668 = 392. The lower bound is applied last, so a strip shorter than
    // the view stays at 0.
    const float offset = std::min(entryX(entry) - viewSize.x / 2, view_.scrollLength() - viewSize.x);
    view_.scrollTo(-std::max(offset, 0.f), 100ms);
}

float Picker::entryX(int entry) const {
    return endRoom + step_ * static_cast<float>(entry);
}

}  // namespace tilepop::team
