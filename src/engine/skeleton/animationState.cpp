/*
 * Named animations play on numbered tracks, and their poses are combined into one skeleton pose. A
 * track's `shown` list holds the playing animations, newest last, with older ones still fading out
 * beneath it, and its `queue` holds those waiting for their cue. update moves time on and apply
 * turns the present times into a pose without changing them. What happens on the way is only
 * noted, and deliverNotices calls the listeners at the end of each public change, when the tracks
 * are consistent again.
 */
#include "engine/skeleton/animationState.hpp"

#include <fmt/format.h>

#include <cmath>

namespace tilepop {
namespace {

/// An animation shorter than this is a still pose: looping, it completes once.
constexpr Seconds shortestLoop = 1ms;

// Stands in for a name that is not found, so a playback's animation pointer is never null.
const SkeletonAnimation emptyAnimation{};

}  // namespace

bool AnimationState::Playback::repeats() const {
    // The lower limit also protects the code below: a loop of zero length would divide by zero in
    // apply and never end in advanceTo.
    return entry.loop && duration() >= shortestLoop;
}

void AnimationState::Playback::apply(SkeletonPose& pose) const {
    // A delayed start on an empty track counts up from below zero and leaves the pose alone until
    // then.
    if (time < Seconds::zero()) return;
    // At 5 s, a looping animation of 2 s shows its moment 1 s, while one that does not loop holds
    // its end at 2 s.
    const double moment = repeats() ? std::fmod(time.count(), duration().count()) : std::min(time, duration()).count();
    animation->apply(static_cast<float>(moment), pose);
}

void AnimationState::setAnimation(int track, std::string_view name, bool loop) {
    dropQueue(tracks_[track]);
    start(tracks_[track], prepare(track, name, loop));
    deliverNotices();
}

void AnimationState::addAnimation(int track, std::string_view name, bool loop, Seconds delay) {
    Track& target = tracks_[track];
    Playback playback = prepare(track, name, loop);
    delay = std::max(delay, Seconds::zero());
    if (target.shown.empty()) {
        // The start is noted now, though with a delay of 0.5 s the pose is first affected when the
        // time has risen from -0.5 s to 0.
        playback.time = -delay;
        start(target, std::move(playback));
    } else {
        const Playback& last = target.queue.empty() ? target.shown.back() : target.queue.back();
        // The cue is in the time of the animation ahead. If that one loops every 2 s and stands at
        // 5 s, its round ends at 6 s, and a delay of 0.5 s gives 6.5 s. If it has long finished,
        // its present time counts instead, so the cue is never in its past.
        playback.cue = std::max(last.roundEnd(), last.time) + delay;
        target.queue.push_back(std::move(playback));
    }
    deliverNotices();
}

void AnimationState::clearTrack(int track) {
    clear(tracks_[track]);
    deliverNotices();
}

void AnimationState::clearTracks() {
    for (auto& [number, track] : tracks_) clear(track);
    deliverNotices();
}

const TrackEntry* AnimationState::current(int track) const {
    const auto found = tracks_.find(track);
    // The pointer leads into the track itself, so it should not be kept across a call that changes
    // the track.
    return found == tracks_.end() || found->second.shown.empty() ? nullptr : &found->second.shown.back().entry;
}

void AnimationState::update(Seconds step) {
    for (auto& [number, track] : tracks_) {
        if (!track.shown.empty()) advance(track, std::max(step, Seconds::zero()));
    }
    deliverNotices();
}

void AnimationState::apply(Skeleton& skeleton) {
    SkeletonPose& pose = skeleton.pose();
    // Begins afresh each time, so nothing of the last frame's pose remains; each track is then
    // applied over the result of those before it.
    pose = data_->setupPose;
    for (const auto& [number, track] : tracks_) {
        if (track.shown.size() == 1) track.shown.front().apply(pose);
        if (track.shown.size() > 1) applyFading(track, pose);
    }
}

AnimationState::Playback AnimationState::prepare(int track, std::string_view name, bool loop) {
    const SkeletonAnimation* animation = data_->findAnimation(name);
    Playback playback{.entry = {track, std::string{name}, loop}, .animation = animation ? animation : &emptyAnimation};
    if (!animation) note(Happening::problem, playback, fmt::format("the skeleton has no animation \"{}\"", name));
    return playback;
}

void AnimationState::start(Track& track, Playback playback) {
    if (!track.shown.empty()) {
        const Playback& previous = track.shown.back();
        // Mix times depend on direction: the pair is the name being left, then the name coming in.
        const auto mix = mixes_.find({previous.entry.animation, playback.entry.animation});
        playback.fadeIn = mix == mixes_.end() ? defaultMix : mix->second;
        note(Happening::interrupt, previous);
    }
    note(Happening::start, playback);
    track.shown.push_back(std::move(playback));
    // With a fade of zero the previous animation is retired at once, so its end is noted after the
    // new one's start.
    retireFadedOut(track);
}

/// What is left of the step when a queued animation takes over goes to that one, so a chain keeps its time at any
/// frame rate.
void AnimationState::advance(Track& track, Seconds step) {
    for (;;) {
        Playback& playing = track.shown.back();
        // With the animation at 0.95 s, a cue at 1 s and a step of 0.1 s, the first pass uses 0.05
        // s and the next animation gets the other 0.05 s.
        const bool handsOver = !track.queue.empty() && playing.time + step >= track.queue.front().cue;
        const Seconds until = handsOver ? track.queue.front().cue : playing.time + step;
        const Seconds passed = until - playing.time;
        // Those fading out keep moving too, but only the newest goes through advanceTo, so the
        // others report no more events or completions.
        for (Playback& playback : track.shown) playback.time += passed;
        advanceTo(playing, until);
        retireFadedOut(track);
        if (!handsOver) return;

        step = std::max(step - passed, Seconds::zero());
        start(track, std::move(track.queue.front()));
        track.queue.pop_front();
    }
}

void AnimationState::advanceTo(Playback& playback, Seconds time) {
    playback.time = time;
    const auto& events = playback.animation->events;
    // Walks through each round the time has crossed. For a 2 s loop with an event at 1.5 s, going
    // from 1 s to 5 s notes event, complete, event, complete. Events must be sorted by time, since
    // the search stops at the first one still to come.
    while (!playback.finished) {
        const Seconds reached = std::min(time, playback.roundEnd());
        for (; playback.nextEvent < events.size(); ++playback.nextEvent) {
            const SkeletonAnimation::Event& event = events[playback.nextEvent];
            if (playback.roundStart + Seconds{event.time} > reached) break;
            note(Happening::event, playback, event.name);
        }
        if (time < playback.roundEnd()) return;

        note(Happening::complete, playback);
        playback.finished = !playback.repeats();
        if (playback.finished) return;
        playback.roundStart = playback.roundEnd();
        playback.nextEvent = 0;
        if (time == playback.roundStart) return;  // The queue may take over here, and the new round never be played.
    }
}

/// A playback that has faded in hides all those before it.
void AnimationState::retireFadedOut(Track& track) {
    // Searches from the newest down, so as many as possible go at once. The list must not be
    // empty, or the unsigned index would wrap round.
    for (std::size_t index = track.shown.size() - 1; index > 0; --index) {
        if (track.shown[index].time >= track.shown[index].fadeIn) return retire(track, index);
    }
}

void AnimationState::retire(Track& track, std::size_t count) {
    for (std::size_t index = 0; index < count; ++index) {
        note(Happening::end, track.shown[index]);
        note(Happening::dispose, track.shown[index]);
    }
    track.shown.erase(track.shown.begin(), track.shown.begin() + static_cast<std::ptrdiff_t>(count));
}

void AnimationState::dropQueue(Track& track) {
    // Queued animations never started, so they get a dispose without an end.
    for (const Playback& playback : track.queue) note(Happening::dispose, playback);
    track.queue.clear();
}

void AnimationState::clear(Track& track) {
    retire(track, track.shown.size());
    dropQueue(track);
}

void AnimationState::applyFading(const Track& track, SkeletonPose& pose) {
    lowerTracks_ = pose;
    track.shown.front().apply(pose);
    for (auto playback = std::next(track.shown.begin()); playback != track.shown.end(); ++playback) {
        incoming_ = lowerTracks_;
        playback->apply(incoming_);
        // At 0.05 s into a fade of 0.2 s the weight is 0.25. The division is sound because
        // retireFadedOut leaves behind the first playback only those whose time is still below
        // their fade.
        pose.mix(incoming_, static_cast<float>(playback->time / playback->fadeIn));
    }
}

void AnimationState::note(Happening happening, const Playback& playback, std::string text) {
    // The entry is copied, so the notice stays valid after its playback is retired.
    notices_.push_back({happening, playback.entry, std::move(text)});
}

void AnimationState::deliverNotices() {
    // A listener may change tracks. Its notices join the queue, and the loop already running
    // delivers them in order.
    if (delivering_) return;
    const Watch self = life_.watch();
    while (!notices_.empty()) {
        const Notice notice = std::move(notices_.front());
        notices_.pop_front();
        delivering_ = true;
        try {
            deliver(notice);
        } catch (...) {
            // Without this reset, later calls would return at once and deliver nothing. The
            // notices still queued wait for the next delivery.
            if (self.alive()) delivering_ = false;
            throw;
        }
        // A listener may have destroyed this object, so no member may be touched after that.
        if (!self.alive()) return;
        delivering_ = false;
    }
}

void AnimationState::deliver(const Notice& notice) {
    switch (notice.happening) {
        case Happening::start: return call(onStart, notice.entry);
        case Happening::interrupt: return call(onInterrupt, notice.entry);
        case Happening::end: return call(onEnd, notice.entry);
        case Happening::complete: return call(onComplete, notice.entry);
        case Happening::dispose: return call(onDispose, notice.entry);
        case Happening::event: return call(onEvent, notice.entry, notice.text);
        case Happening::problem: return call(onProblem, notice.text);
    }
}

}  // namespace tilepop
