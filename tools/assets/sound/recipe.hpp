#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tilepop::assets {

using Words = std::vector<std::string>;

/// Notes in ABC, played by an instrument of the sound font.
struct Phrase {
    int program = 0;  ///< General MIDI, counted from 0.
    std::string notes;

    auto operator<=>(const Phrase&) const = default;  // NOLINT(modernize-use-nullptr): there is no 0 to replace
};

/// The arguments of SoX's `synth`.
struct Synth {
    Words arguments;
};

/// An earlier recipe, played faster or slower.
struct Sample {
    std::string recipe;
    double semitones = 0;
};

struct Layer {
    std::vector<std::chrono::milliseconds> starts;
    double gain = 0;  ///< The layer's peak, in decibels.
    std::variant<Phrase, Synth, Sample> source;
    Words effects;
};

struct Recipe {
    bool isPart = false;  ///< Only an ingredient of others, with no file of its own.
    double level = 0;     ///< Decibels above the common loudness.
    std::vector<double> variants;
    std::optional<std::chrono::milliseconds> loop;
    std::vector<Layer> layers;
};

using Recipes = std::map<std::string, Recipe>;

/// Adds the recipes of a `.sounds` text to those it may use. Throws with the line and the reason.
void readRecipes(std::string_view text, Recipes& recipes);

}  // namespace tilepop::assets
