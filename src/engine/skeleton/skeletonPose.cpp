/*
 * Blends poses and samples animations into them. Animation values overwrite only the channels that
 * have a timeline, so the rest of the pose stays as it was.
 */
#include "engine/skeleton/skeletonPose.hpp"

#include <algorithm>

namespace tilepop {
namespace {

SkeletonPose::Value between(SkeletonPose::Value from, const SkeletonPose::Value& to, float share) {
    for (std::size_t index = 0; index < from.size(); ++index) from[index] += (to[index] - from[index]) * share;
    return from;
}

}  // namespace

void SkeletonPose::mix(const SkeletonPose& other, float share) {
    for (std::size_t property = 0; property < values_.size(); ++property) {
        // Parts are indices, and halfway between 2 and 6 lies an unrelated 4, so they switch whole
        // at a share of 0.5.
        const float weight = property == part ? static_cast<float>(share >= 0.5f) : share;
        std::vector<Value>& values = values_[property];
        for (std::size_t owner = 0; owner < values.size(); ++owner) {
            values[owner] = between(values[owner], other.values_[property][owner], weight);
        }
    }
}

SkeletonPose::Value SkeletonAnimation::Timeline::at(float time) const {
    // Finds the first key later than the time. With keys at 1 and 3, a time of 1.5 eases a share
    // of 0.25; past the last key its value holds.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float moment, const Key& key) { return moment < key.time; });
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end() || !next->easing) return last.value;
    return between(last.value, next->value, ease(*next->easing, (time - last.time) / (next->time - last.time)));
}

void SkeletonAnimation::apply(float time, SkeletonPose& pose) const {
    for (const Timeline& timeline : timelines) pose[timeline.channel] = timeline.at(time);
}

}  // namespace tilepop
