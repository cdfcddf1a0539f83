#pragma once

#include <cstdint>
#include <span>

namespace tilepop {

/// The sound output: one endless stereo stream, which the engine's mixer fills.
class Speaker {
public:
    static constexpr int sampleRate = 44100;

    virtual ~Speaker() = default;

    /// How many stereo frames it would take now.
    virtual std::size_t room() = 0;

    /// Queues interleaved stereo samples.
    virtual void play(std::span<const std::int16_t> samples) = 0;
};

}  // namespace tilepop
