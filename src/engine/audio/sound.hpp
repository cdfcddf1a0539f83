#pragma once

#include "engine/time.hpp"

#include <memory>
#include <span>
#include <string>
#include <vector>

struct stb_vorbis;

namespace tilepop {

/// An Ogg Vorbis recording. Nothing is decoded until it is heard.
class Sound {
public:
    /// Null when the bytes are not Ogg Vorbis.
    static std::shared_ptr<Sound> open(std::string bytes, bool streamed);

    Sound(std::string bytes, bool streamed) : bytes_{std::move(bytes)}, streamed_{streamed} {}

    Millis duration() const { return Seconds{static_cast<double>(frames_) / rate_}; }
    int rate() const { return rate_; }

    /// The stereo frames from `frame` on: as many as are at hand, and none at the end. A stream must be read in order.
    std::span<const std::int16_t> framesFrom(std::size_t frame);

    /// Where the next play begins, in frames: a stream goes on from where it was left.
    std::size_t bookmark() const { return streamed_ ? blockStart_ : 0; }
    void rewind();

private:
    struct Closer {
        void operator()(stb_vorbis* decoder) const;
    };

    bool openDecoder();
    void decodeBlock(std::size_t frames);

    std::string bytes_;
    bool streamed_;
    std::unique_ptr<stb_vorbis, Closer> decoder_;
    std::size_t frames_ = 0;
    int rate_ = 1;
    std::vector<std::int16_t> block_;  // All of a short sound, or the part of a stream that is playing.
    std::size_t blockStart_ = 0;
};

}  // namespace tilepop
