#pragma once

#include "engine/ports/speaker.hpp"

namespace tilepop {

/// Streams to the page's `speaker`. Until the first touch allows sound, what it is given passes unheard.
class WebSpeaker final : public Speaker {
public:
    std::size_t room() override;
    void play(std::span<const std::int16_t> samples) override;
};

}  // namespace tilepop
