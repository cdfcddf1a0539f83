#pragma once

#include "engine/lifetime.hpp"

#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace tilepop::umbo {

/// An object's own event hub. An event is a type, and may be told apart further by a name (a key, a method, a product).
/// Each has its listeners, then one handler, and goes up to the parent gate when neither takes it.
///
/// A listener that returns nothing only watches. One that returns true takes the event; one that returns false takes it
/// and is removed. Listeners and handlers last as long as their owner.
class EventGate : public Owner {
public:
    /// What a listener or handler returned, if anything.
    using Answer = std::optional<bool>;
    template <class Event>
    using Hearer = std::function<Answer(const Event&)>;

    template <class Event, class Listener>
    void listen(const Owner& owner, Listener listener) {
        listen<Event>({}, owner, std::move(listener));
    }

    template <class Event, class Listener>
    void listen(std::string name, const Owner& owner, Listener listener) {
        addListener({typeid(Event), std::move(name)}, receiver<Event>(owner, std::move(listener)));
    }

    /// The event's listeners, in their order.
    template <class Event>
    std::vector<Hearer<Event>> listeners(std::string name = {}) {
        std::vector<Hearer<Event>> list;
        for (const SharedReceiver& listener : channels_[{typeid(Event), std::move(name)}].listeners) {
            if (listener->watch.alive()) list.push_back(hearer<Event>(listener));
        }
        return list;
    }

    /// Removes the first listener of this owner.
    template <class Event>
    void unlisten(const Owner& owner, std::string name = {}) {
        removeListener({typeid(Event), std::move(name)}, owner);
    }

    /// Replaces the event's handler.
    template <class Event, class Handler>
    void handle(const Owner& owner, Handler handler) {
        handle<Event>({}, owner, std::move(handler));
    }

    template <class Event, class Handler>
    void handle(std::string name, const Owner& owner, Handler handler) {
        channels_[{typeid(Event), std::move(name)}].handler = receiver<Event>(owner, std::move(handler));
    }

    /// The event's handler; empty when it has none.
    template <class Event>
    Hearer<Event> handler(std::string name = {}) {
        const SharedReceiver& current = channels_[{typeid(Event), std::move(name)}].handler;
        return current && current->watch.alive() ? hearer<Event>(current) : nullptr;
    }

    /// Removes the handler; with an owner, only a handler of that owner.
    template <class Event>
    void unhandle(std::string name = {}, const Owner* owner = nullptr) {
        removeHandler({typeid(Event), std::move(name)}, owner);
    }

    /// True when a listener took the event, else the answer of the handler, else that of the parent.
    template <class Event>
    Answer fireup(const Event& event) {
        return fireup({}, event);
    }

    template <class Event>
    Answer fireup(std::string name, const Event& event) {
        return dispatch({typeid(Event), std::move(name)}, &event);
    }

    /// The names of this event that have a handler or ever had a listener.
    template <class Event>
    std::vector<std::string> names() const {
        return namesOf(typeid(Event));
    }

    template <class Event>
    void fireupAll(const Event& event) {
        for (const std::string& name : names<Event>()) fireup(name, event);
    }

    void gateup(EventGate& parent) { gateup_ = parent; }

private:
    using Topic = std::pair<std::type_index, std::string>;

    struct Receiver {
        const Owner* owner;
        Watch watch;
        std::function<Answer(const void*)> hear;
    };

    /// Shared, so that one stays whole while it removes or replaces itself.
    using SharedReceiver = std::shared_ptr<Receiver>;

    struct Channel {
        std::vector<SharedReceiver> listeners;
        SharedReceiver handler;
        bool listened = false;
    };

    template <class Event, class Function>
    static SharedReceiver receiver(const Owner& owner, Function function) {
        auto hear = [function = std::move(function)](const void* erased) mutable -> Answer {
            const Event& event = *static_cast<const Event*>(erased);
            if constexpr (std::is_void_v<decltype(function(event))>) {
                function(event);
                return std::nullopt;
            } else {
                return function(event);
            }
        };
        return std::make_shared<Receiver>(Receiver{&owner, owner.watch(), std::move(hear)});
    }

    template <class Event>
    static Hearer<Event> hearer(const SharedReceiver& target) {
        return [target](const Event& event) { return target->watch.alive() ? target->hear(&event) : std::nullopt; };
    }

    void addListener(const Topic& topic, SharedReceiver listener);
    void removeListener(const Topic& topic, const Owner& owner);
    void removeHandler(const Topic& topic, const Owner* owner);
    std::vector<std::string> namesOf(std::type_index type) const;
    Answer dispatch(const Topic& topic, const void* event);

    std::map<Topic, Channel> channels_;
    Handle<EventGate> gateup_;
};

/// A gate that counts something under way, such as its requests in flight.
class CountedGate : public EventGate {
public:
    struct Counter {
        int value;
    };

    int cnt() const { return counter_; }
    int cnt(int change) { return counter_ += change; }
    void firecnt(int change) { fireup(Counter{cnt(change)}); }

private:
    int counter_ = 0;
};

}  // namespace tilepop::umbo
