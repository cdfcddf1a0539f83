#pragma once

#include "engine/lifetime.hpp"
#include "engine/time.hpp"

#include <map>
#include <typeindex>
#include <vector>

namespace tilepop {

/// Sent once a frame, after the timers and tweens have run.
struct FrameEvent {
    Millis time;  ///< Since the start of the application.
    Millis step;  ///< Since the frame before.
};

enum class AppEvent { start, suspend, resume, exit };

/// The global event dispatcher. An event is any type; its listeners hear it in the order they were added.
class Events {
public:
    /// Listens for as long as `owner` is there; to stop earlier, use a `Scope`. A listener added while its event is
    /// being sent hears the next one.
    template <class Event, class Listener>
    void listen(const Owner& owner, Listener listener) {
        add(typeid(Event), owner, [listener = std::move(listener)](const void* event) mutable {
            listener(*static_cast<const Event*>(event));
        });
    }

    template <class Event>
    void send(const Event& event) {
        dispatch(typeid(Event), &event);
    }

    std::size_t listenerCount() const;

private:
    using Receiver = std::function<void(const void*)>;

    struct Subscription {
        Watch owner;
        Receiver receiver;
    };

    struct Channel {
        std::vector<std::unique_ptr<Subscription>> subscriptions;  // Boxed: one may add another while it runs.
        int sending = 0;

        void prune();
    };

    void add(std::type_index type, const Owner& owner, Receiver receiver);
    void dispatch(std::type_index type, const void* event);

    std::map<std::type_index, Channel> channels_;
};

}  // namespace tilepop
