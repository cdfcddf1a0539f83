#pragma once

#include "core/gameplay/terms.hpp"

#include <map>
#include <string>
#include <string_view>

namespace tilepop {

class GameObject;
class Random;
class Task;

/// What all pieces, or all add-ons, of one kind share on one board.
class Kind {
public:
    /// Returns true when it takes the piece.
    using Subscriber = std::function<bool(GameObject& piece)>;

    /// The goal that counts this kind; the last of them when there are several.
    Task* correspondingTask = nullptr;

    /// Hands `subscriber` every piece of the kind that is counted, for as long as `owner` is there.
    void subscirbe(const Owner& owner, Subscriber subscriber);
    void unsubscribe(const Owner& owner);
    /// True when a subscriber took the piece.
    bool dispatch(GameObject& piece) const;

    // Pending counts say how many more pieces the level has to drop in for its goals. Their key is the goal's
    // parameter text: "" for none, "3" for red, "7" for any colour.

    /// Leaves a count that exists alone.
    void setPendingParamedCount(const std::string& key, int count, Params params);
    /// Changes the count under `key`, else the one for any colour, else nothing.
    void addPendingParamedCount(std::string_view key, int delta);
    bool isPending() const { return !pending_.empty(); }
    /// Takes one piece off a random pending count, and tells what to make it with.
    Params takePending(Random& random);

private:
    struct Pending {
        int count;
        Params params;
    };

    struct Subscription {
        const Owner* owner;
        Watch watch;
        Subscriber subscriber;
    };

    std::map<std::string, Pending, std::less<>> pending_;
    std::vector<Subscription> subscribers_;
};

}  // namespace tilepop
