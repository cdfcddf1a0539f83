/*
 * Keeps the stack of windows that hold the back key and closes them from the top, passing over
 * handles whose window is gone.
 */
#include "core/windows/window.hpp"

#include <algorithm>

namespace tilepop {

int BackKeyStack::attached() const {
    return static_cast<int>(
        std::count_if(windows_.begin(), windows_.end(), [](const auto& window) { return window.get() != nullptr; }));
}

void BackKeyStack::press() {
    if (Window* window = top()) window->close();
}

Window* BackKeyStack::top() const {
    const auto found =
        std::find_if(windows_.rbegin(), windows_.rend(), [](const auto& window) { return window.get() != nullptr; });
    return found != windows_.rend() ? found->get() : nullptr;
}

void Window::takeBackKey() {
    if (!std::exchange(attached_, true)) stack_.windows_.emplace_back(*this);
}

bool Window::close() {
    if (closed_ || killed() || (attached_ && (stack_.top() != this || !mayClose()))) return false;
    // Set before `onclose` runs, so a `close` from within the callback is refused. `kill` comes
    // last because the callback may still use the window.
    closed_ = true;
    std::erase_if(stack_.windows_, [this](const auto& window) { return !window || window.get() == this; });
    call(onclose);
    kill();
    return true;
}

}  // namespace tilepop
