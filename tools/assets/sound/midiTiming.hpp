#pragma once

#include "assets/sound/wave.hpp"

#include <string_view>
#include <vector>

namespace tilepop::assets {

/// The MIDI controller that stops every note and its ringing.
constexpr int allSoundOff = 120;

struct MidiTiming {
    Seconds length{};           ///< Rounded to whole beats.
    std::vector<Seconds> cuts;  ///< When `allSoundOff` is sent.
};

/// Reads the timing of a MIDI file as abc2midi writes it. Throws when the tempo changes on the way.
[[nodiscard]] MidiTiming readMidiTiming(std::string_view file);

}  // namespace tilepop::assets
