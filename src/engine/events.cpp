/*
 * Keeps one list of listeners for each event type and passes an event to those whose owner is
 * still there. Entries of owners that are gone are cleared when a listener is added or a send
 * ends.
 */
#include "engine/events.hpp"

namespace tilepop {

void Events::Channel::prune() {
    // A send, perhaps a nested one, is walking this list by index, and erasing would shift entries
    // under it; the outermost dispatch prunes once it is done.
    if (sending > 0) return;
    std::erase_if(subscriptions, [](const auto& subscription) { return !subscription->owner.alive(); });
}

void Events::add(std::type_index type, const Owner& owner, Receiver receiver) {
    Channel& channel = channels_[type];
    channel.prune();
    channel.subscriptions.push_back(std::make_unique<Subscription>(Subscription{owner.watch(), std::move(receiver)}));
}

void Events::dispatch(std::type_index type, const void* event) {
    const auto found = channels_.find(type);
    if (found == channels_.end()) return;

    // Map entries stay put, so this reference holds even when a receiver listens for a new event
    // type.
    Channel& channel = found->second;
    ++channel.sending;
    // By index, up to the count at the start: a receiver may subscribe others, which moves the list.
    for (std::size_t i = 0, count = channel.subscriptions.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        const Subscription& subscription = *channel.subscriptions[i];
        if (subscription.owner.alive()) subscription.receiver(event);
    }
    --channel.sending;
    channel.prune();
}

std::size_t Events::listenerCount() const {
    std::size_t count = 0;
    for (const auto& [type, channel] : channels_) {
        for (const auto& subscription : channel.subscriptions) count += subscription->owner.alive() ? 1 : 0;
    }
    return count;
}

}  // namespace tilepop
