#pragma once

#include "engine/motion/easing.hpp"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tilepop {

/// Every value that an animation can change, in channels: four for each bone and three for each slot.
class SkeletonPose {
public:
    enum Property { move, rotate, scale, toward, part, alpha, tint };

    /// One, two or three numbers, as the property needs. A part is an index into `SkeletonData::partNames`.
    using Value = std::array<float, 3>;

    /// Where a property of the bone or slot with the index `owner` is kept.
    struct Channel {
        Property property = move;
        std::size_t owner = 0;

        friend bool operator==(const Channel&, const Channel&) = default;
    };

    Value& operator[](Channel channel) { return values_[channel.property][channel.owner]; }
    const Value& operator[](Channel channel) const { return values_[channel.property][channel.owner]; }

    /// Adds the channel of the next bone or slot.
    void append(Property property, Value value) { values_[property].push_back(value); }

    /// Moves `share` of the way to another pose of the same skeleton. Parts change halfway.
    void mix(const SkeletonPose& other, float share);

private:
    std::array<std::vector<Value>, tint + 1> values_;
};

/// How the channels of a pose change over time. Times are in seconds.
struct SkeletonAnimation {
    struct Key {
        float time = 0;
        SkeletonPose::Value value{};
        /// The curve that leads into the key; without one, the value jumps.
        std::optional<Easing::Standard> easing;
    };

    struct Timeline {
        SkeletonPose::Channel channel;
        /// At least one, in order of time.
        std::vector<Key> keys;

        SkeletonPose::Value at(float time) const;
    };

    struct Event {
        float time = 0;
        std::string name;
    };

    std::string name;
    float duration = 0;
    std::vector<Timeline> timelines;
    /// In order of time.
    std::vector<Event> events;

    /// Sets the channels that it has timelines for, and leaves the others.
    void apply(float time, SkeletonPose& pose) const;
};

}  // namespace tilepop
