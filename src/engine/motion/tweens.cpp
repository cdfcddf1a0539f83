/*
 * Runs tweens from a list that `advance` walks once a frame. A tween waits out its delay, reads
 * its start values, then writes eased values until its time is up and it completes. `to`, `from`
 * and `by` turn `Props` into tracks, which are pointers to single numbers of a node, while `run`
 * hands the share to a function instead. Cancelling and completing only mark a tween as over, and
 * the end of `advance` erases it. Callbacks may start or cancel tweens at any point, so liveness
 * is checked again after each one.
 */
#include "engine/motion/tweens.hpp"

#include "engine/display/container.hpp"
#include "engine/display/image.hpp"

#include <algorithm>

namespace tilepop {
namespace {

constexpr Millis rounding{0.001};

// Null for a node of another kind, whose `width` and `height` are then left out.
Vec2* sizeOf(Node& node) {
    if (auto* image = dynamic_cast<Image*>(&node)) return &image->size;
    if (auto* container = dynamic_cast<Container*>(&node)) return &container->size;
    return nullptr;
}

/// Calls `visit(field, value)` for each number of `node` that `props` names.
template <class Visit>
void forEachField(const Props& props, Node& node, Visit visit) {
    const auto field = [&visit](float& target, const std::optional<float>& value) {
        if (value) visit(target, *value);
    };
    // Visited before `x` and `y`, so that a single coordinate given as well is written later and
    // wins.
    if (props.position) {
        visit(node.x, props.position->x);
        visit(node.y, props.position->y);
    }
    field(node.x, props.x);
    field(node.y, props.y);
    field(node.xScale, props.xScale ? props.xScale : props.scale);
    field(node.yScale, props.yScale ? props.yScale : props.scale);
    field(node.rotation, props.rotation);
    field(node.alpha, props.alpha);
    if (Vec2* size = props.width || props.height ? sizeOf(node) : nullptr) {
        field(size->x, props.width);
        field(size->y, props.height);
    }
    if (auto* image = props.corners ? dynamic_cast<Image*>(&node) : nullptr) {
        for (std::size_t i = 0; i < image->corners.size(); ++i) {
            visit(image->corners[i].x, (*props.corners)[i].x);
            visit(image->corners[i].y, (*props.corners)[i].y);
        }
    }
}

}  // namespace

// Splits `position` and `scale` into their axes, because the node may differ between them: for
// `scale` 2 on a node scaled 1 by 0.5, the result holds `xScale` 1 and `yScale` 0.5.
Props Props::currentOn(Node& node) const {
    Props now;
    if (x || position) now.x = node.x;
    if (y || position) now.y = node.y;
    if (xScale || scale) now.xScale = node.xScale;
    if (yScale || scale) now.yScale = node.yScale;
    if (rotation) now.rotation = node.rotation;
    if (alpha) now.alpha = node.alpha;
    if (width) now.width = node.width();
    if (height) now.height = node.height();
    if (const auto* image = corners ? dynamic_cast<Image*>(&node) : nullptr) now.corners = image->corners;
    return now;
}

void Props::applyTo(Node& node) const {
    forEachField(*this, node, [](float& field, float value) { field = value; });
}

struct Tweens::Tween {
    /// One number on its way. Until the tween starts, `to` is what the caller gave.
    struct Track {
        float* field;
        float from;
        float to;
    };

    TweenId id;
    Millis start;
    TweenOptions options;
    Watch owner;
    Handle<Node> node;
    std::vector<Track> tracks;
    std::function<void(float)> apply;
    bool relative = false;
    bool started = false;
    bool over = false;

    bool isLive() const { return !over && owner.alive(); }

    // Replaces the `from` stored by `add`, as the node may have moved during the delay. A relative
    // track becomes absolute here: an offset of 10 on a field that is now 50 gives a `to` of 60.
    // The tracks point into the node, so they are touched only while its handle holds.
    void begin() {
        started = true;
        if (node) {
            for (Track& track : tracks) {
                track.from = *track.field;
                if (relative) track.to += track.from;
            }
        }
        call(options.onStart);
    }

    // A share of 1 writes `to` itself, since the sum could miss it by a rounding error. Other
    // shares are not clamped, so one above 1 overshoots.
    void show(float share) {
        if (apply) apply(share);
        if (!node) return;
        for (const Track& track : tracks)
            *track.field = share == 1 ? track.to : track.from + (track.to - track.from) * share;
    }

    void advance(Millis now) {
        const Millis elapsed = now - start;
        if (elapsed < -rounding) return;
        if (!started) begin();
        // `onStart` may have cancelled this tween or removed its owner.
        if (!isLive()) return;

        // With a time of 0 this holds on the first frame, so the division below is never by zero.
        // An `elapsed` just under 0, let through by the tolerance, counts as 0.
        const bool ends = elapsed >= options.time - rounding;
        show(options.easing(ends ? 1 : static_cast<float>(std::max(elapsed, Millis{}) / options.time)));
        if (!ends || !isLive()) return;
        // Set before the callback, so that a cancel from inside it finds the tween over and does
        // not call `onCancel` too.
        over = true;
        if (options.onComplete) options.onComplete();
    }
};

// Defined here because destroying the list needs the complete `Tween`, which the header only
// declares.
Tweens::Tweens() = default;
Tweens::~Tweens() = default;

TweenId Tweens::to(Node& node, const Props& target, TweenOptions options) {
    return add(node, target, std::move(options)).id;
}

TweenId Tweens::from(Node& node, const Props& start, TweenOptions options) {
    // Must be read before `applyTo` overwrites the values to return to.
    const Props target = start.currentOn(node);
    start.applyTo(node);
    return to(node, target, std::move(options));
}

TweenId Tweens::by(Node& node, const Props& offsets, TweenOptions options) {
    Tween& tween = add(node, offsets, std::move(options));
    // Early enough, because `add` never begins a tween; only `advance` does.
    tween.relative = true;
    return tween.id;
}

TweenId Tweens::run(const Owner& owner, std::function<void(float)> apply, TweenOptions options) {
    Tween& tween = add(owner, std::move(options));
    tween.apply = std::move(apply);
    return tween.id;
}

Tweens::Tween& Tweens::add(const Owner& owner, TweenOptions options) {
    // Counted from the frame's time, so tweens set in one frame with equal delays stay in step.
    const Millis start = now_ + options.delay;
    return *tweens_.emplace_back(std::make_unique<Tween>(
        Tween{.id = TweenId{++lastId_}, .start = start, .options = std::move(options), .owner = owner.watch()}));
}

Tweens::Tween& Tweens::add(Node& node, const Props& props, TweenOptions options) {
    // The reference is to the owner itself and not into `options`, so it outlives the move on the
    // next line.
    const Owner& owner = options.owner ? *options.owner : node;
    Tween& tween = add(owner, std::move(options));
    tween.node = node;
    forEachField(props, node, [&tween](float& field, float value) { tween.tracks.push_back({&field, field, value}); });
    return tween;
}

// Ids count up from 1, so a default `TweenId` matches nothing.
void Tweens::cancel(TweenId id) {
    cancelIf([id](const Tween& tween) { return tween.id == id; });
}

// Goes by the node that is moved, whoever owns the tween.
void Tweens::cancel(const Node& node) {
    cancelIf([&node](const Tween& tween) { return tween.node.get() == &node; });
}

// Protected tweens with this tag are cancelled too.
void Tweens::cancelTag(std::string_view tag) {
    cancelIf([tag](const Tween& tween) { return tween.options.tag == tag; });
}

void Tweens::cancelAll() {
    cancelIf([](const Tween& tween) { return !tween.options.isProtected; });
}

// Tweens are only marked here and erased at the end of `advance`, so cancelling is safe from inside any callback.
void Tweens::cancelIf(const std::function<bool(const Tween&)>& matches) {
    // By index, up to the count at the start: a callback may start tweens, which moves the list.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        Tween& tween = *tweens_[i];
        // An earlier `onCancel` in this loop may have ended this one already; skipping it keeps
        // `onCancel` to one call.
        if (!tween.isLive() || !matches(tween)) continue;
        tween.over = true;
        if (tween.options.onCancel) tween.options.onCancel();
    }
}

std::size_t Tweens::count() const {
    return std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) { return tween->isLive(); });
}

void Tweens::advance() {
    // Those that start meanwhile begin with the next frame.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        if (tweens_[i]->isLive()) tweens_[i]->advance(now_);
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->isLive(); });
}

}  // namespace tilepop
