#include "engine/input/input.hpp"

#include "engine/display/stage.hpp"
#include "engine/events.hpp"
#include "engine/ports/system.hpp"

#include <algorithm>

namespace tilepop {
namespace {

constexpr float longestTapSlide = 12;

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, since a handler may replace itself.
bool deliver(std::function<bool(const TouchEvent&)> handler, const TouchEvent& event) {
    return handler && handler(event);
}

}  // namespace

void Input::focus(Node& node, int touchId) {
    const auto found = touches_.find(touchId);
    if (found == touches_.end()) return;
    found->second.focus = node;
    found->second.hadFocus = true;
}

void Input::releaseFocus(int touchId) {
    const auto found = touches_.find(touchId);
    if (found == touches_.end()) return;
    found->second.focus = {};
    found->second.hadFocus = false;
}

bool Input::hasFocus(const Node& node, int touchId) const {
    const auto found = touches_.find(touchId);
    return found != touches_.end() && found->second.focus.get() == &node;
}

void Input::touch(TouchPhase phase, Vec2 position, int touchId) {
    if (phase == TouchPhase::began) {
        touch(TouchPhase::cancelled, position, touchId);  // In case the host never saw the last one end.
        touches_[touchId] = {.start = position};
    }
    const auto found = touches_.find(touchId);
    if (found == touches_.end()) return;
    found->second.position = position;

    const Touch state = found->second;
    const TouchEvent event{phase, position, state.start, touchId};
    if (state.hadFocus) {
        // When the object that held it is gone, the rest of the touch must not fall on what lay beneath.
        if (state.focus) deliver(state.focus->onTouch, event);
    } else {
        offer(position, [&event](Node& node) { return deliver(node.onTouch, event); });
    }
    if (!event.isLast()) return;

    touches_.erase(touchId);
    if (phase == TouchPhase::ended && (position - state.start).length() <= longestTapSlide) {
        offer(position, [&event](Node& node) { return deliver(node.onTap, event); });
    }
}

void Input::cancelTouches() {
    while (!touches_.empty()) {
        const auto& [id, state] = *touches_.begin();
        touch(TouchPhase::cancelled, state.position, id);
    }
}

void Input::wheel(Vec2 position, float notches) {
    // Whatever would keep a finger from a list, such as the dim behind a window, keeps the wheel from it too.
    offer(position, [notches](Node& node) {
        for (Node* holder = &node; holder; holder = holder->parent()) {
            if (holder->wheel(notches)) return true;
        }
        return static_cast<bool>(node.onTouch);
    });
}

bool Input::offer(Vec2 position, const std::function<bool(Node&)>& takes) {
    std::vector<Node*> hits;
    stage_.collectHits(position, hits);

    // The route is fixed first, since handlers rearrange the tree.
    std::vector<Node*> route;
    for (Node* hit : hits) {
        for (Node* node = hit; node; node = node->parent()) {
            if (std::find(route.begin(), route.end(), node) == route.end()) route.push_back(node);
        }
    }
    return std::any_of(route.begin(), route.end(), [&takes](Node* node) { return !node->killed() && takes(*node); });
}

void Input::focusKeyboard(Typist& typist, const Owner& owner) {
    typist_ = &typist;
    typistOwner_ = owner.watch();
    system_.textEntry(true);
}

void Input::releaseKeyboard(const Typist& typist) {
    if (typist_ != &typist) return;
    typist_ = nullptr;
    system_.textEntry(false);
}

void Input::key(const KeyEvent& event) {
    Typist* typist = currentTypist();
    if (!typist || !typist->key(event)) events_.send(event);
}

void Input::type(const TextEvent& event) {
    if (Typist* typist = currentTypist()) typist->type(event);
}

void Input::advance() {
    if (!typist_ || typistOwner_.alive()) return;
    typist_ = nullptr;
    system_.textEntry(false);
}

}  // namespace tilepop
