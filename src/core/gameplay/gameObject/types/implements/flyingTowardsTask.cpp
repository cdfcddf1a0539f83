#include "core/gameplay/gameObject/types/implements/flyingTowardsTask.hpp"

#include "core/gameplay/board.hpp"
#include "core/gameplay/task.hpp"
#include "utils/ui.hpp"

namespace tilepop {
namespace {

constexpr Millis shortestStagger = 5ms;
constexpr float dipDepth = 80;

/// Puts what is to fly into the goal's group, at the place on the screen where it takes off.
Node& takeOff(Task& task, const Cell& from, Node* ownImage) {
    if (ownImage) {
        moveInPlace(*ownImage, task);
        ownImage->visible = true;
        return *ownImage;
    }
    Image& icon = task.getTaskImage();
    icon.position(task.contentToLocal(from.topGroup.localToContent()));
    return icon;
}

}  // namespace

Millis TaskFlying::stagger(Millis deployDelayTime) {
    const Millis now = board_.ui.engine.time();
    if (now >= lastDeployFinishedTime_) {
        lastDeployFinishedTime_ = now + deployDelayTime;
        deployed_ = 0;
        return 0ms;
    }
    ++deployed_;
    lastDeployFinishedTime_ += std::max(deployDelayTime - Millis{deployed_}, shortestStagger);
    return lastDeployFinishedTime_ - now;
}

void TaskFlying::fly(Task& task, const Cell& from, Millis wait, const FlightOptions& options) {
    Tweens& tweens = board_.ui.tweens;
    Node& image = takeOff(task, from, options.img);

    const Callback arrive = board_.guard([this, &task, &image, countLeft = task.count(), cb = options.cb] {
        task.enlarge();
        task.updateText(countLeft);
        image.kill();
        call(cb);
        deployed_ = std::max(deployed_ - 1, 0);
    });
    const Callback swoop = [&tweens, &image, arrive, endY = options.offset.y] {
        tweens.to(image, {.y = endY, .yScale = 1.4f}, {.time = 400ms, .easing = Easing::inQuad, .onComplete = arrive});
    };

    // The swoop starts on a whole frame, so it never ends before the sideways motion does.
    tweens.to(image, {.y = image.y + dipDepth, .xScale = 0.95f, .yScale = 0.92f},
              {.time = 100ms + wait / 2, .easing = Easing::inOutQuad, .onComplete = swoop});
    tweens.to(image, {.x = options.offset.x}, {.time = 500ms + wait / 2, .easing = Easing::inQuad});
}

}  // namespace tilepop
