/*
 * Scene and overlay changes run strictly one after another. The public calls wrap each change in a
 * callback and queue it in waiting_; runNext raises the change shield and starts the front one,
 * and finishChange lowers the shield and starts the next. Each change must therefore reach
 * finishChange once, on whatever path it takes, or the queue stands still. The moves themselves go
 * through bringIn and takeOut, which call the scene's hooks around a tween made by animate.
 */
#include "engine/scene/sceneManager.hpp"

#include "engine/diagnostics.hpp"
#include "engine/display/image.hpp"
#include "engine/display/screen.hpp"
#include "engine/motion/tweens.hpp"

namespace tilepop {
namespace {

/// An unseen sheet over the whole screen that, while it is visible, takes every touch.
Node& addShield(Group& parent, const Screen& screen) {
    auto& shield = parent.add<Image>(Picture{}, screen.visible().size());
    shield.position(screen.visible().centre());
    shield.visible = false;
    shield.onTouch = shield.onTap = [](const TouchEvent&) { return true; };
    return shield;
}

/// How a scene stands when it is out of sight, before it comes in or after it has gone.
Props offStage(SceneEffect effect, bool incoming, float screenWidth) {
    // With a width of 320, slideLeft brings the new scene in from 320 and sends the old one to
    // -320; slideRight swaps the signs.
    const float ahead = incoming ? screenWidth : -screenWidth;
    switch (effect) {
        case SceneEffect::slideLeft: return {.x = ahead};
        case SceneEffect::slideRight: return {.x = -ahead};
        default: return {.alpha = 0};
    }
}

}  // namespace

// The order in which the children are added is their stacking order: the modal shield lies over
// the scenes but under the overlays, and the change shield lies over both.
SceneManager::SceneManager(Group& root, const Screen& screen, Tweens& tweens, Diagnostics& diagnostics)
    : screen_{screen},
      tweens_{tweens},
      diagnostics_{diagnostics},
      stage_{root.add()},
      scenes_{stage_.add()},
      modalShield_{addShield(stage_, screen)},
      overlays_{stage_.add()},
      changeShield_{addShield(stage_, screen)} {}

void SceneManager::add(std::string name, Factory factory) {
    entries_[std::move(name)] = {std::move(factory)};
}

void SceneManager::load(std::string_view name) {
    Entry* entry = find(name);
    if (!entry || entry->scene) return;
    entry->scene = entry->factory(scenes_);
    entry->scene->visible = false;
}

void SceneManager::gotoScene(std::string name, SceneChange change) {
    // Checked before queueing, so an unknown name is reported at once and changeScene can use the
    // entry without a test; entries are never removed.
    if (!find(name)) return;
    request([this, name = std::move(name), change = std::move(change)] { changeScene(name, change); });
}

void SceneManager::showOverlay(std::string name, SceneChange change) {
    if (!find(name)) return;
    request([this, name = std::move(name), change = std::move(change)] { openOverlay(name, change); });
}

void SceneManager::hideOverlay(SceneChange change) {
    request([this, change = std::move(change)] {
        // Tested when the turn comes, since an earlier request may have opened or closed the
        // overlay. Even with nothing to hide, the change must be finished.
        if (!overlay_) return finishChange();
        takeOut(*overlay_, change, [this] {
            closeOverlay();
            finishChange();
        });
    });
}

SceneManager::Entry* SceneManager::find(std::string_view name) {
    const auto found = entries_.find(name);
    if (found != entries_.end()) return &found->second;
    diagnostics_.reportMissing("scene", name);
    return nullptr;
}

void SceneManager::request(Callback change) {
    waiting_.push_back(std::move(change));
    if (!changing_) runNext();
}

void SceneManager::runNext() {
    const Callback change = std::move(waiting_.front());
    // Taken off the queue before it runs, because a change without an effect finishes inside the
    // call and may start the next one.
    waiting_.pop_front();
    changing_ = changeShield_.visible = true;
    change();
}

void SceneManager::finishChange() {
    changing_ = changeShield_.visible = false;
    if (!waiting_.empty()) runNext();
}

void SceneManager::changeScene(const std::string& name, const SceneChange& change) {
    // The default change has no effect, so the overlay is gone before the next line runs.
    if (overlay_) takeOut(*overlay_, {}, [this] { closeOverlay(); });
    load(name);

    Scene* const old = current_.get();
    Scene& next = *find(name)->scene;
    currentName_ = name;
    // Set before anything moves, so hooks and callers already see the incoming scene as the
    // current one.
    current_ = next;

    const auto enter = [this, &next](const SceneChange& how) { bringIn(next, how, [this] { finishChange(); }); };
    if (!old) return enter(change);
    if (old == &next) return takeOut(next, {}, [enter, change] { enter(change); });
    if (change.effect == SceneEffect::fade) {
        SceneChange half = change;
        // Each half gets half the time: 500 ms become 250 ms out and then 250 ms in.
        half.time /= 2;
        return takeOut(*old, half, [enter, half] { enter(half); });
    }
    // Both move at once. The old scene's tween is the earlier one, so it is hidden before the new one is shown.
    takeOut(*old, change, {});
    // Only the incoming scene's callback finishes the change; the old one is given none.
    enter(change);
}

void SceneManager::openOverlay(const std::string& name, const SceneChange& change) {
    if (overlay_) takeOut(*overlay_, {}, [this] { closeOverlay(); });
    overlayName_ = name;
    overlay_ = find(name)->factory(overlays_);
    // Must come after the old overlay is closed, as closeOverlay lowers this shield.
    modalShield_.visible = change.isModal;
    bringIn(*overlay_, change, [this] { finishChange(); });
}

void SceneManager::closeOverlay() {
    overlay_.kill();
    overlayName_.clear();
    modalShield_.visible = false;
}

void SceneManager::bringIn(Scene& scene, const SceneChange& change, Callback done) {
    scene.toFront();
    scene.visible = true;
    scene.willShow(change.params);
    // The parameters are copied into the callback, which may run long after the caller's change is
    // gone.
    animate(scene, change, true, [&scene, params = change.params, done = std::move(done)] {
        scene.didShow(params);
        done();
    });
}

void SceneManager::takeOut(Scene& scene, const SceneChange& change, Callback done) {
    scene.willHide();
    animate(scene, change, false, [&scene, done = std::move(done)] {
        scene.visible = false;
        // Scenes are kept, so the place and opacity are restored for the next showing, once the
        // scene is hidden and the jump cannot be seen.
        scene.x = 0;
        scene.alpha = 1;
        scene.didHide();
        call(done);
    });
}

void SceneManager::animate(Scene& scene, const SceneChange& change, bool incoming, Callback done) {
    // Here `done` runs before animate returns, so callers must have finished their own setup by
    // then.
    if (change.effect == SceneEffect::none) return done();

    const Props away = offStage(change.effect, incoming, screen_.visible().width());
    TweenOptions options{.time = change.time,
                         .easing = away.x ? Easing::outQuad : Easing::linear,
                         .isProtected = true,
                         .onComplete = std::move(done)};
    if (incoming) {
        // An incoming scene moves from the off-stage state to where it stands now; an outgoing one
        // moves towards that state.
        tweens_.from(scene, away, std::move(options));
    } else {
        tweens_.to(scene, away, std::move(options));
    }
}

}  // namespace tilepop
