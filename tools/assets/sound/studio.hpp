#pragma once

#include "assets/sound/midiTiming.hpp"
#include "assets/sound/recipe.hpp"
#include "assets/sound/wave.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace tilepop::assets {

enum class Room { dry, hall };

struct Performance {
    Wave wave;  ///< Stereo in the hall, else mono.
    MidiTiming timing;
};

/// abc2midi, FluidSynth and SoX, working in a scratch folder of their own. What they object to is thrown.
class Studio {
public:
    Studio();
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    /// Plays an ABC score. Each call loads the sound font, which takes seconds.
    [[nodiscard]] Performance perform(std::string_view score, Room room);
    [[nodiscard]] Wave synthesise(const Words& arguments);
    [[nodiscard]] Wave apply(Wave wave, const Words& effects);
    /// The bytes of an Ogg Vorbis file.
    [[nodiscard]] std::string encode(const Wave& wave, int quality);

private:
    std::string run(const Words& command);
    /// Runs SoX on the input that `input` describes, and reads the result.
    Wave record(const Words& input, int channels, const Words& effects);
    /// Writes the wave to a file and returns SoX's description of it.
    Words store(const Wave& wave);

    std::filesystem::path folder_;
};

}  // namespace tilepop::assets
