#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

namespace tilepop::assets {

using Seconds = std::chrono::duration<double>;

/// Sound as interleaved samples, full scale being 1.
struct Wave {
    static constexpr int rate = 24000;

    int channels = 1;
    std::vector<float> samples;

    /// Adds a wave of as many channels, growing to hold it.
    void mix(const Wave& other, Seconds start);
    [[nodiscard]] Wave slice(Seconds start, Seconds length) const;

    /// Scales the highest sample to `decibels`. Throws when there is only silence.
    void setPeak(double decibels);
    /// Scales the loudest stretch of length `window` to `decibels` RMS, or as near as leaves the encoder headroom.
    void setLoudness(double decibels, Seconds window);

    /// Cuts off the inaudible end and fades out what is left, so that it stops without a click.
    void trim();
    /// Makes a loop: what rings on after `length` is heard over the start, as it would be on a second round.
    void fold(Seconds length);
};

}  // namespace tilepop::assets
