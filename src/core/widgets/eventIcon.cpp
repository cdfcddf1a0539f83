/*
 * Draws the button of an event with its picture, a line of time or status and a marker, and keeps
 * the picture moving. `activate` starts an idle loop chosen by the type; its steps run through
 * `play`, and the last callback begins the next round. A new value can interrupt the loop with
 * `pop`, which goes on to `land` and back to `activate`. The tweens started here belong to
 * `motion_`, so `cancel` can drop them together. A simple icon has no trimmings, so the setters
 * return before they touch those pointers.
 */
#include "core/widgets/eventIcon.hpp"

#include "core/shell.hpp"

#include <fmt/core.h>

namespace tilepop {
namespace {

constexpr float restY = -15;
constexpr float shadowY = 30;
constexpr float lineY = 60;
constexpr float lineRoom = 120;
constexpr Vec2 markerPlace{84, -48};
constexpr Shadow textShadow{0, 2, COLOR::shadow1};

std::string eventImage(std::string_view name) {
    return fmt::format("res/menu/events/{}.png", name);
}

// Without a callback the button is disabled, and the full `disabled_alpha` keeps it from looking
// dim.
ButtonOptions faceOf(const EventIconOptions& options) {
    const std::string name = fmt::format("bg-{}{}", options.active ? "active" : "ready", options.simply ? "-s" : "");
    return {.image_default = eventImage(name),
            .width = 150,
            .height = 170,
            .over_scale = {0.96f, 0.96f},
            .disabled_alpha = 1,
            .enabled = options.onpress != nullptr};
}

}  // namespace

EventIcon::EventIcon(Shell& shell, const EventIconOptions& options)
    : type{options.type},
      shell_{shell},
      ui_{shell.ui},
      simply_{options.simply},
      left_{options.left},
      face_{ui_.createButton(*this, faceOf(options))},
      shadow_{ui_.createImageRect(face_, {.image = eventImage("shadow"), .y = shadowY, .hide = simply_})},
      agroup_{ui_.createGroup(face_, {.y = restY})},
      im_{ui_.createImageRect(agroup_, {.image = eventImage(type)})} {
    position({options.x, options.y});
    face_.anchorChildren = false;  // The marker juts out on one side.
    face_.onpress = [this, onpress = options.onpress](Button&) { call(onpress, *this); };
    addGlows();
    if (!simply_) addTrimmings();
}

// Only the types whose idle motion reads `glows_` get any: two for the star, one for a cube. The
// cube's glow is its own picture again, blended additively, so raising its alpha brightens the
// icon.
void EventIcon::addGlows() {
    const auto addGlow = [this](std::string_view name) {
        glows_.push_back(&ui_.createImageRect(agroup_, {.image = eventImage(name), .alpha = 0, .blend = Blend::add}));
    };
    if (type == "star") {
        addGlow("star-add1");
        addGlow("star-add2");
    } else if (isCube()) {
        addGlow(type);
    }
}

void EventIcon::addTrimmings() {
    marker_ = &face_.add();
    marker_->visible = false;
    flag_ = &ui_.createImageRect(*marker_, {.image = eventImage("marker")});
    tmarker_ = &ui_.createText(*marker_, {.shadow = textShadow, .w = 60});

    time_ = &ui_.createText(
        face_, {.text = "...", .y = lineY, .size = 28, .font = FONT::bernier, .shadow = textShadow, .w = lineRoom});

    status_ = &ui_.createGroup(face_, {.y = lineY});
    status_->visible = false;
    ui_.createImageRect(*status_, {.image = eventImage("btn")});
    statusText_ =
        &ui_.createText(*status_, {.y = -2, .size = 22, .font = FONT::coiny, .shadow = textShadow, .w = lineRoom});
}

void EventIcon::setStatus(std::string_view status) {
    if (simply_) return;
    statusText_->setText(ui_.LOC(fmt::format("ch.status.{}", status)));
    showLine(*status_);
}

void EventIcon::setTime(const std::string& time) {
    if (simply_) return;
    time_->setText(time);
    showLine(*time_);
}

// Both lines share one place, so showing one hides the other. The marker is placed anew too, since
// its side depends on where the icon stands now.
void EventIcon::showLine(const Node& line) {
    time_->visible = &line == time_;
    status_->visible = &line == status_;
    setupMarker();
}

void EventIcon::setValue(std::optional<int> value, std::optional<bool> animate) {
    if (simply_) return;
    // By default a change pops: 3 to 4 does, 4 to 4 does not. `animate` overrides that, but away
    // from the home page nothing pops.
    const bool pops = animate.value_or(value != vmarker_) && onHomePage();
    // This runs before `vmarker_` changes, because `cancel` inside it shows the stored number: the
    // old one has to stay until `land` shows the new.
    if (pops) pop();
    vmarker_ = value;
    marker_->visible = value.has_value();
    if (!pops) showValue();
    setupMarker();
}

void EventIcon::setupMarker() {
    // Right of the centre, or with `left_`, the marker goes to -84 and the negative scale mirrors
    // its flag.
    const float side = left_ || localToContent().x > ui_.centerX ? -1 : 1;
    marker_->position({side * markerPlace.x, markerPlace.y});
    flag_->xScale = side;
    tmarker_->x = side * 5;
}

void EventIcon::showValue() {
    // A simple icon has no marker text, but `cancel` comes here for it too.
    if (tmarker_) tmarker_->setText(vmarker_ ? Printable{*vmarker_} : Printable{});
}

// `c1` to `c6` pass, `c7` and `c10` do not.
bool EventIcon::isCube() const {
    return type.size() == 2 && type[0] == 'c' && type[1] >= '1' && type[1] <= '6';
}

bool EventIcon::onHomePage() const {
    return shell_.engine.scenes.currentName() == "scenes.home";
}

// The state is kept for the end of a pop. Since `cancel` comes first, a repeated call does not
// start a second loop.
void EventIcon::activate(bool on) {
    cancel();
    active_ = on;
    if (on) idle();
}

void EventIcon::cancel() {
    // The tweens have to go first, or they would move the nodes away from the pose set below.
    motion_.reset();
    showValue();  // A pop that is cut short has not shown it yet.
    Props{.position = Vec2{0, restY}, .scale = 1, .rotation = 0}.applyTo(agroup_);
    Props{.x = 0, .scale = 1}.applyTo(shadow_);
    scale(1);
    im_.corners = {};
    for (Image* glow : glows_) glow->alpha = 0;
}

// Runs the first step and, when it completes, calls itself with the rest; an empty list calls
// `then`. The node is held by reference and must last as long as the motion.
void EventIcon::play(Node& node, std::vector<Step> steps, Callback then) {
    if (killed()) return;
    if (steps.empty()) return call(then);

    // A copy, as the erase below invalidates references into the list.
    const Step step = steps.front();
    steps.erase(steps.begin());
    const auto playRest = [this, &node, steps = std::move(steps), then = std::move(then)] { play(node, steps, then); };
    ui_.tweens.to(
        node, step.to,
        {.time = step.time, .delay = step.delay, .easing = step.easing, .owner = &motion_, .onComplete = playRest});
}

void EventIcon::idle() {
    const Callback again = [this] { idle(); };
    if (type == "star") return idleStar(again);
    if (type == "team") return idleTeam(again);
    if (type == "b2") return idleBomb(again);
    if (type == "timebox") return idleTimeBox(again);
    if (isCube()) idleCube(again);
}

void EventIcon::idleStar(const Callback& again) {
    play(agroup_, {{{.y = restY - 3, .scale = 1.03f, .rotation = 1}, 1100ms, Easing::inQuad, 2500ms},
                   {{.y = restY, .scale = 1, .rotation = 0}, 1500ms, Easing::outQuad}});
    // The glows take 3000 + 300 + 300 + 900 = 4500 ms and then restart the idle, while the picture
    // settles until 5100 ms. Its next motion waits another 2500 ms, so the two rounds do not
    // overlap.
    play(*glows_[0], {{{.alpha = 1}, 300ms, Easing::outQuad, 3000ms}}, [this, again] {
        play(*glows_[0], {{{.alpha = 0}, 300ms}});
        play(*glows_[1], {{{.alpha = 0.65f}, 300ms}, {{.alpha = 0}, 900ms, Easing::inQuad}}, again);
    });
}

void EventIcon::idleTeam(const Callback& again) {
    // Both chains take 2900 ms, and only the second carries `again`; if both did, the loops would
    // double in each round.
    play(shadow_, {{{.xScale = 1.35f}, 900ms, Easing::outQuad}, {{.xScale = 0.75f}, 700ms, Easing::inOutQuad, 1300ms}});
    play(agroup_,
         {{{.y = restY, .xScale = 1.03f, .yScale = 0.98f, .rotation = 0}, 900ms, Easing::outBounce},
          {{.y = restY - 10, .xScale = 0.98f, .yScale = 1.03f, .rotation = 3}, 700ms, Easing::outQuad, 1300ms}},
         again);
}

void EventIcon::idleBomb(const Callback& again) {
    play(agroup_,
         {{{.y = restY - 3, .scale = 1.07f}, 500ms, Easing::inQuad, 2500ms},
          {{.rotation = -15}, 300ms, Easing::inQuad},
          {{.rotation = 15}, 300ms, Easing::inQuad},
          {{.rotation = 0}, 300ms, Easing::outQuad},
          {{.y = restY, .scale = 1}, 500ms, Easing::outQuad}},
         again);
}

void EventIcon::idleCube(const Callback& again) {
    play(shadow_, {{{.xScale = 1.35f}, 2500ms, Easing::inOutQuad}, {{.xScale = 0.75f}, 2500ms, Easing::inOutQuad}});
    play(*glows_[0], {{{.alpha = 0}, 2000ms}});
    play(agroup_, {{{.y = restY, .scale = 1}, 2500ms, Easing::inOutQuad}}, [this, again] {
        play(*glows_[0], {{{.alpha = 0.15f}, 2000ms}});
        // The delay of 1 ms makes this chain last 5001 ms against the shadow's 5000.
        play(agroup_, {{{.y = restY - 3, .scale = 1.03f}, 2500ms, Easing::inOutQuad, 1ms}}, again);
    });
}

void EventIcon::idleTimeBox(const Callback& again) {
    using Corners = std::array<Vec2, 4>;
    constexpr Corners swung{Vec2{}, Vec2{5, -2}, Vec2{18, -1}, Vec2{}};
    play(shadow_, {{{.x = 10}, 1000ms, Easing::outQuad}, {{.x = 0}, 1000ms, Easing::inQuad}});
    play(im_, {{{.corners = swung}, 1000ms, Easing::outQuad}, {{.corners = Corners{}}, 1000ms, Easing::inQuad}}, again);
}

void EventIcon::pop() {
    cancel();
    // The picture ends at -20, 5 above its rest; `activate` after the landing sets -15 again.
    play(agroup_,
         {{{.y = -50, .scale = 1.4f}, 150ms, Easing::outQuad}, {{.y = -20, .scale = 1}, 100ms, Easing::inQuad}},
         [this] { land(); });
    play(shadow_, {{{.scale = 1.2f}, 150ms, Easing::outQuad}, {{.scale = 1}, 100ms, Easing::inQuad}});
    if (isCube()) play(*glows_[0], {{{.alpha = 0.75f}, 50ms, Easing::outBack}, {{.alpha = 0}, 150ms, Easing::inQuad}});
}

void EventIcon::land() {
    // The page may have changed during the 250 ms of the pop, and `egroup` belongs to the menu
    // shell, so the stars would appear over another page.
    if (onHomePage()) {
        const Vec2 at = localToContent();
        ui_.createEmitter(shell_.topUI.egroup, {"bonus", "stars"}, {.x = at.x, .y = at.y - 20});
    }
    // The number changes at the smallest size, halfway through the squash.
    play(*this, {{{.scale = 0.95f}, 50ms, Easing::outQuad}}, [this] {
        showValue();
        play(*this, {{{.scale = 1}, 50ms, Easing::inQuad}}, [this] { activate(active_); });
    });
}

// A time that is past gives nothing, while 0 seconds left still gives a text. 7325 seconds become
// 2 hours, a colon and the text for 125 seconds; 3599 has no hour part.
std::optional<std::string> dt2hmmss(EpochSeconds time, EpochSeconds now) {
    const EpochSeconds left = time - now;
    if (left < 0) return std::nullopt;
    const std::string withinHour = minutesAndSeconds(left % 3600);
    return left < 3600 ? withinHour : fmt::format("{}:{}", left / 3600, withinHour);
}

}  // namespace tilepop
