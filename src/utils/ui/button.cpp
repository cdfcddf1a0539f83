/*
 * Turns one finger's touch into a press and shows it by switching between four faces that share a
 * group with the caption. A touch that begins takes the input focus, and later events count only
 * while the button holds that focus for the same finger. It ends in finish, either with the last
 * event or when a scroll view takes the finger over. From begin until the timer started by finish
 * runs out, ignoring_ keeps further touches from starting a press, unless ignoreTouch or enable
 * changes it.
 */
#include "utils/ui/button.hpp"

#include "engine/widgets/scrollView.hpp"
#include "utils/ui.hpp"

#include <cmath>

namespace tilepop {
namespace {

constexpr int scrollViewDepth = 5;
constexpr float scrollThreshold = 10;

}  // namespace

// The parent counts as the first ancestor, so a depth of 1 looks at the parent alone and 0 finds
// nothing.
ScrollView* enclosingScrollView(const Node& node, int depth) {
    for (Group* ancestor = node.parent(); ancestor && depth > 0; ancestor = ancestor->parent(), --depth) {
        if (auto* view = dynamic_cast<ScrollView*>(ancestor)) return view;
    }
    return nullptr;
}

// Takes the larger axis distance, not the straight line: from (100, 200) to (103, 188) it gives
// 12, which is over the threshold of 10.
float travel(const TouchEvent& event) {
    const Vec2 way = event.position - event.start;
    return std::max(std::abs(way.x), std::abs(way.y));
}

Button::Button(Ui& ui, const ButtonOptions& options)
    : images{addFace(ui, options, options.createDefaultImage, options.image_default),
             addFace(ui, options, options.createCheckedImage, options.image_checked),
             addFace(ui, options, options.createOverImage, options.image_over),
             addFace(ui, options, options.createDisabledImage, options.image_disabled)},
      drawContent{add()},
      caption{ui.createMultiText(drawContent, options.caption)},
      onpressed{options.onpressed},
      onpress{options.onpress},
      onended{options.onended},
      onreleased{options.onreleased},
      ui_{ui},
      options_{options} {
    anchorChildren = true;
    anchor = options.align;
    position({options.x, options.y});
    caption.position(options.offset + Vec2{0, caption.offset_y()});
    images.over.visible = false;
    enabled(options.enabled);
    checked(options.checked);
    if (!options.pass_events) onTouch = [this](const TouchEvent& event) { return touch(event); };
}

// Runs while the members are still being initialised, before ui_ and options_, so it must work
// from its parameters. A default builder beats a face's own image: with createDefaultImage and
// image_over set but no createOverImage, createDefaultImage also makes the pressed face.
Node& Button::addFace(Ui& ui, const ButtonOptions& options, const FaceBuilder& builder, const std::string& image) {
    const FaceBuilder& build = builder ? builder : options.createDefaultImage;
    Node& face = build ? build(*this, {options.width, options.height})
                       : ui.createImageRect(*this, {.image = image.empty() ? options.image_default : image,
                                                    .width = options.width,
                                                    .height = options.height,
                                                    .blend = options.blend});
    face.position({options.image_x, options.image_y});
    return face;
}

void Button::enabled(bool on) {
    enabled_ = on;
    alpha = on ? Number{1} : options_.disabled_alpha;
    caption.alpha = on ? Number{1} : options_.disabled_alpha_text;
    images.disabled.visible = !on;
    showFace();
}

void Button::checked(bool on) {
    checked_ = on;
    showFace();
}

void Button::enable(bool on) {
    ignoring_ = !on;
    caption.alpha = on ? Number{1} : options_.disabled_alpha_text;
}

// Together with enabled(), which shows the disabled face exactly while enabled_ is false, this
// leaves one face visible. A pressed button shows the over face whether it is checked or not.
void Button::showFace() {
    const bool atRest = enabled_ && !pressed_;
    images.normal.visible = atRest && !checked_;
    images.checked.visible = atRest && checked_;
    images.over.visible = enabled_ && pressed_;
}

void Button::showPressed(bool pressed) {
    pressed_ = pressed;
    showFace();
    const Vec2 factors = pressed ? options_.over_scale : Vec2{1, 1};
    scale(factors.x, factors.y);
    drawContent.position(pressed ? options_.over_pos : Vec2{});
}

bool Button::touch(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
        if (enabled_ && !ignoring_) begin(event);
    } else if (ui_.engine.input.hasFocus(*this, event.id)) {
        // A button that is disabled under the finger still sees the touch out, or it would stay locked.
        const bool armed = enabled_ && contentBounds().contains(event.position);
        if (event.isLast()) {
            // Put back before finish, so that the callbacks find the button where it was when the
            // touch began.
            position(restingPosition_);
            finish(event, armed && event.phase == TouchPhase::ended);
        } else if (!handOver(event)) {
            showPressed(armed);
        }
    }
    return true;
}

void Button::begin(const TouchEvent& event) {
    showPressed(true);
    ui_.engine.input.focus(*this, event.id);
    restingPosition_ = position();
    call(pressedEffect, *this);
    call(onpressed, *this);
    // Set after the callbacks, so the lock holds whatever they did to ignoring_.
    ignoring_ = true;
}

bool Button::handOver(const TouchEvent& event) {
    // Held by a handle because finish runs callbacks that may remove the view; hence the second
    // test below.
    const Handle<ScrollView> view = enclosingScrollView(*this, scrollViewDepth);
    if (!view || travel(event) <= scrollThreshold) return false;
    // This releases the focus, so it has to come before the view takes it for the same finger.
    finish(event, false);
    if (view) view->takeFocus(event);
    return true;
}

void Button::finish(const TouchEvent& event, bool pressed) {
    showPressed(false);
    if (pressed) {
        checked(!checked_);
        call(onpress, *this);
        if (!options_.silence) ui_.audio.play(options_.sound, {.delay = options_.sound_delay});
        call(onended, *this);
    }
    ui_.engine.input.releaseFocus(event.id);
    // Runs after a completed press too, not only after a cancelled one.
    call(cancelledEffect, *this);
    call(onreleased, *this);
    ui_.timers.delayProtected(options_.wait, *this, [this] { ignoring_ = false; });
}

}  // namespace tilepop
