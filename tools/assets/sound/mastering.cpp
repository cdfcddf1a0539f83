/*
 * Turns sound recipes and music scores into encoded files of even loudness. Sounds are mixed from
 * their recipes, trimmed, folded if they loop, levelled and encoded, one file for each variant.
 * Music is performed from its score and folded to the score's length, then levelled against its
 * own standard.
 */
#include "assets/sound/mastering.hpp"

#include "assets/sound/mixer.hpp"
#include "assets/sound/studio.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace tilepop::assets {
namespace {

using namespace std::chrono_literals;

struct Standard {
    double loudness;  ///< Decibels RMS of the loudest `window`.
    Seconds window;
    int quality;
};

// The music lies well under the sounds, and both leave room for many at once.
constexpr Standard soundStandard{.loudness = -16, .window = 100ms, .quality = 3};
// The long window judges music by its loudest passage, where the short one of the sounds catches a
// single hit.
constexpr Standard musicStandard{.loudness = -25, .window = 3s, .quality = 2};

std::string masterSound(Studio& studio, Wave wave, const Recipe& recipe) {
    wave.trim();
    if (recipe.loop) {
        wave.fold(*recipe.loop);
    }
    // Levelling follows trimming and folding, as both can change the loudest window. The recipe's
    // level is an offset in decibels: -6 gives -22.
    wave.setLoudness(soundStandard.loudness + recipe.level, soundStandard.window);
    return studio.encode(wave, soundStandard.quality);
}

std::map<std::string, Sample> filesOf(const std::string& name, const Recipe& recipe) {
    // A part is only material for other sounds and gets no file.
    if (recipe.isPart) {
        return {};
    }
    if (recipe.variants.empty()) {
        return {{name + ".ogg", Sample{name}}};
    }
    std::map<std::string, Sample> files;
    for (const double semitones : recipe.variants) {
        // The number comes from the files so far, so variants of -1, 0 and 2 semitones become
        // `name-1`, `name-2` and `name-3` in the recipe's order.
        files.emplace(fmt::format("{}-{}.ogg", name, files.size() + 1), Sample{name, semitones});
    }
    return files;
}

}  // namespace

std::map<std::string, std::string> masterSounds(const Recipes& recipes) {
    Studio studio;
    // Gets all the recipes, not just the current one. It is declared after the studio it works
    // with, and so is destroyed before it.
    Mixer mixer{studio, recipes};
    std::map<std::string, std::string> files;
    for (const auto& [name, recipe] : recipes) {
        try {
            for (const auto& [file, sample] : filesOf(name, recipe)) {
                files[file] = masterSound(studio, mixer.render(sample), recipe);
            }
        } catch (const std::runtime_error& error) {
            // Adds the sound's name; the first failure ends the whole batch.
            throw std::runtime_error{fmt::format("sound {}: {}", name, error.what())};
        }
    }
    return files;
}

std::string masterMusic(std::string_view score) {
    Studio studio;
    auto [wave, timing] = studio.perform(score, Room::hall);
    // The length comes from the score and not from the wave, which may ring on after the last
    // beat.
    wave.fold(timing.length);
    wave.setLoudness(musicStandard.loudness, musicStandard.window);
    return studio.encode(wave, musicStandard.quality);
}

}  // namespace tilepop::assets
