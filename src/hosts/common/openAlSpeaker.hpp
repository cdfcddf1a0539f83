#pragma once

#include "engine/ports/speaker.hpp"

#include <deque>
#include <memory>

namespace tilepop {

/// Streams to the default sound device, a few frames ahead of what is heard.
class OpenAlSpeaker final : public Speaker {
public:
    /// Null when there is no sound device.
    static std::unique_ptr<OpenAlSpeaker> open();
    ~OpenAlSpeaker() override;

    std::size_t room() override;
    void play(std::span<const std::int16_t> samples) override;

private:
    struct Device;

    explicit OpenAlSpeaker(std::unique_ptr<Device> device);
    void dropPlayedBuffers();

    std::unique_ptr<Device> device_;
    unsigned source_ = 0;
    std::size_t extraLead_ = 0;             // In frames.
    std::deque<std::size_t> queuedFrames_;  // Of each buffer, the oldest first.
};

}  // namespace tilepop
