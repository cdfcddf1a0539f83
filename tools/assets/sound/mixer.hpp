#pragma once

#include "assets/sound/recipe.hpp"
#include "assets/sound/wave.hpp"

#include <map>
#include <string>

namespace tilepop::assets {

class Studio;

/// Turns recipes into waves, each once.
class Mixer {
public:
    /// Plays the phrases of all the recipes, in one run of the synthesiser.
    Mixer(Studio& studio, const Recipes& recipes);

    [[nodiscard]] Wave render(const Sample& sample);

private:
    const Wave& mixOf(const std::string& name);
    Wave render(const Phrase& phrase);
    Wave render(const Synth& synth);

    Studio& studio_;
    const Recipes& recipes_;
    std::map<Phrase, Wave> phrases_;
    std::map<std::string, Wave> mixes_;
};

}  // namespace tilepop::assets
