/*
 * Keeps the receivers of each topic and delivers an event to its listeners in order, then to the
 * handler, then to the parent gate. Removing a listener only clears its watch, and addListener()
 * later sweeps out the dead ones.
 */
#include "umbo/events.hpp"

namespace tilepop::umbo {

void EventGate::addListener(const Topic& topic, SharedReceiver listener) {
    Channel& channel = channels_[topic];
    std::erase_if(channel.listeners, [](const SharedReceiver& old) { return !old->watch.alive(); });
    channel.listeners.push_back(std::move(listener));
    channel.listened = true;
}

void EventGate::removeListener(const Topic& topic, const Owner& owner) {
    for (const SharedReceiver& listener : channels_[topic].listeners) {
        if (listener->owner != &owner || !listener->watch.alive()) continue;
        // Cleared, not erased, so a dispatch already running over its own copy skips this listener
        // too.
        listener->watch = {};
        return;
    }
}

void EventGate::removeHandler(const Topic& topic, const Owner* owner) {
    SharedReceiver& handler = channels_[topic].handler;
    if (handler && (!owner || handler->owner == owner)) handler.reset();
}

std::vector<std::string> EventGate::namesOf(std::type_index type) const {
    std::vector<std::string> names;
    for (const auto& [topic, channel] : channels_) {
        // Lookups with [] also create empty channels, which this test leaves out.
        if (topic.first == type && (channel.listened || channel.handler)) names.push_back(topic.second);
    }
    return names;
}

EventGate::Answer EventGate::dispatch(const Topic& topic, const void* event) {
    if (const auto found = channels_.find(topic); found != channels_.end()) {
        // Copied because a listener may add others and so reallocate the list.
        const auto listeners = found->second.listeners;
        for (const SharedReceiver& listener : listeners) {
            const Answer answer = listener->watch.alive() ? listener->hear(event) : std::nullopt;
            if (answer == false) listener->watch = {};
            if (answer.has_value()) return true;
        }
        const SharedReceiver handler = found->second.handler;
        // A living handler ends the search: even its empty answer does not go on to the parent.
        if (handler && handler->watch.alive()) return handler->hear(event);
    }
    return gateup_ ? gateup_->dispatch(topic, event) : std::nullopt;
}

}  // namespace tilepop::umbo
