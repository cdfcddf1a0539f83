#pragma once

#include "engine/ports/speaker.hpp"

#include <deque>
#include <future>
#include <memory>

namespace tilepop {

/// Streams to the default sound device, a few frames ahead of what is heard.
///
/// Opening the device takes a while and needs nothing of the game, so it is opened on a thread. Until it is open,
/// and for good when there is none, the speaker takes no samples.
class OpenAlSpeaker final : public Speaker {
public:
    OpenAlSpeaker();
    ~OpenAlSpeaker() override;
    OpenAlSpeaker(const OpenAlSpeaker&) = delete;
    OpenAlSpeaker& operator=(const OpenAlSpeaker&) = delete;

    std::size_t room() override;
    void play(std::span<const std::int16_t> samples) override;

private:
    struct Device;

    bool opened();
    void dropPlayedBuffers();

    std::future<std::unique_ptr<Device>> opening_;
    std::unique_ptr<Device> device_;
    unsigned source_ = 0;
    std::size_t extraLead_ = 0;             // In frames.
    std::deque<std::size_t> queuedFrames_;  // Of each buffer, the oldest first.
};

}  // namespace tilepop
