/*
 * Runs one goal, keeping the true count apart from the number on display. processObjRemove()
 * lowers the count and scores at once, then hands the goal to the object, whose flight may call
 * updateText() later. The tick's visibility records that completion has been shown. Icon and count
 * are drawn by helpers that take any group, so the same code fills the panel and its copies.
 */
#include "core/gameplay/task.hpp"

#include "core/cf.hpp"
#include "core/gameplay/boardObject.hpp"
#include "core/gameplay/tasks.hpp"
#include "utils/animation.hpp"
#include "utils/ui.hpp"

#include <fmt/core.h>

namespace tilepop {
namespace {

constexpr int scorePerPiece = 200;
constexpr float countY = 65;

struct Icon {
    std::string_view id;
    std::string_view name;
    /// With one, `name` is a folder with a picture for each colour.
    std::optional<int> defaultColor;
    /// Twice what is shown.
    Vec2 size{130, 165};
};

// clang-format off
constexpr Icon icons[] = {
    {"1", "is", 1},            {"2", "ibaloons", 0},           {"3", "bubble"},
    {"4", "cage"},             {"5", "ice"},                   {"6", "fish", {}, {130, 164}},
    {"7", "scase"},            {"8", "case", {}, {260, 162}},  {"9", "ibox"},
    {"10", "sausage"},         {"11", "fishcan"},              {"12", "jar", {}, {130, 164}},
    {"13", "ring"},            {"14", "flower"},               {"15", "ibox", 0},
    {"16", "can"},             {"17", "slug"},                 {"18", "ibowls", 1},
    {"19", "cheese"},          {"20", "apple", {}, {131, 166}}, {"21", "strawberry", {}, {131, 166}},
    {"22", "cloud"},           {"23", "orange"},               {"24", "egg"},
};
// clang-format on

const Icon* iconOf(std::string_view id) {
    const auto* found =
        std::find_if(std::begin(icons), std::end(icons), [id](const Icon& one) { return one.id == id; });
    // Callers get null for an id outside the table. drawIcon() doesn't test for it, so an id has
    // to pass Task::exists() before a Task is built from it.
    return found == std::end(icons) ? nullptr : found;
}

}  // namespace

// The order of the members matters: the draw helpers read spec, ui_ and count_, which must be set
// before img_ and text_ are made.
Task::Task(Ui& ui, Tasks& panel, TaskSpec wanted)
    : spec{std::move(wanted)},
      ui_{ui},
      panel_{panel},
      count_{std::max(spec.amount, 0)},
      glow_{ui.emitter(*this, "taskcomplete", {.stop = true})},
      img_{drawIcon(*this)},
      text_{drawCount(*this)},
      check_{ui.placeImage(
          *this, {.url = "res/menu/currency/marker-ok-game.png", .y = countY, .w = 66, .h = 66, .notVisible = true})},
      sparks_{ui.emitter(*this, "mstars", {.stop = true})} {}

bool Task::exists(std::string_view id) {
    return iconOf(id) != nullptr;
}

// Counting.

bool Task::accepts(std::optional<int> color) const {
    // A goal for colour 3 takes 3 and refuses 4, and a number above colorCount takes every colour.
    // Without a parameter the -1 matches none of the colours, so such a goal takes objects that
    // pass no colour.
    const int wanted = spec.params.get(1, -1);
    return !isDone() && (!color || wanted > colorCount || wanted == *color);
}

bool Task::processObjRemove(BoardObject& object, std::optional<int> color, const FlightOptions& options) {
    if (!accepts(color)) return false;
    // Counting comes before the callback, because a flight started there may read count() for the
    // number to show on landing.
    incBy(-1);
    object.taskCallback(*this, options);
    return true;
}

void Task::incBy(int delta) {
    // A met goal ignores further changes, so pieces arriving after it neither score nor reopen it.
    // A change of -1 adds 200 points; a positive one raises the count without scoring.
    if (isDone()) return;
    count_ = std::max(count_ + delta, 0);
    if (delta < 0) panel_.incScore(-delta * scorePerPiece);
}

void Task::renew() {
    // Set directly, since incBy() would leave a met goal at 0.
    count_ = std::max(spec.amount, 0);
    text_.setText(count_);
    text_.visible = !isDone();
    check_.visible = isDone();
}

// Showing.

void Task::updateText(std::optional<int> value) {
    const int shown = value.value_or(count_);
    text_.setText(shown);
    // The tick guards against celebrating twice. Flights may land out of order, and one that
    // brings a 1 after the 0 changes just the hidden label.
    if (shown <= 0 && !check_.visible) showDone();
}

void Task::showDone() {
    ui_.audio.play("goal", {.delay = 50ms});
    ui_.emitter(*this, "taskcomplete", {.y = countY - 5});
    ui_.emitter(*this, "mstars", {.y = countY - 3});
    text_.visible = false;
    check_.visible = true;
    check_.toFront();
    ui_.tweens.from(check_, {.scale = 1.7f}, {.time = 150ms, .easing = Easing::inQuad});
}

void Task::sparkle() {
    glow_.start({.keep = true});
    sparks_.start({.keep = true});
    // Both pops start from the icon's present scale. Without the cancel and reset, a pop that
    // interrupts another would take a half-swollen icon as its resting size.
    ui_.tweens.cancel(img_);
    img_.scale(1);
}

void Task::enlarge() {
    sparkle();
    ui_.tweens.from(img_, {.xScale = 1.2f, .yScale = 1.3f}, {.time = 250ms, .easing = Easing::inQuad});
}

void Task::jelly() {
    sparkle();
    shake(ui_.tweens, img_, 3, 500ms, {.xScale = 0.2f, .yScale = -0.4f});
}

Vec2 Task::getRelativePos() const {
    // Adds up three levels: the goal within its row, the row within the panel, and the panel
    // within its parent.
    return position() + parent()->position() + panel_.position();
}

float Task::iconWidth() const {
    return img_.size.x;
}

void Task::copyVisuals(Group& parent) const {
    Group& copy = ui_.createGroup(parent, {.x = x, .y = y});
    drawIcon(copy);
    drawCount(copy);
}

Image& Task::drawIcon(Group& parent) const {
    const Icon& icon = *iconOf(spec.id);
    // Goal "1" with colour 3 loads "is/3.png", and without a parameter "is/1.png". Icons without a
    // default colour ignore the parameter here.
    const std::string color = icon.defaultColor ? fmt::format("/{}", spec.params.get(1, *icon.defaultColor)) : "";
    // Table sizes are halved, so 130 by 165 shows as 65 by 82.5.
    return ui_.placeImage(parent, {.url = fmt::format("res/gameplay/icons/{}{}.png", icon.name, color),
                                   .w = icon.size.x / 2,
                                   .h = icon.size.y / 2});
}

Label& Task::drawCount(Group& parent) const {
    return ui_.createText(parent,
                          {.text = count_, .y = countY, .size = 32, .font = FONT::bernier, .color = COLOR::white1});
}

}  // namespace tilepop
