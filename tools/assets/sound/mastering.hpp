#pragma once

#include "assets/sound/recipe.hpp"

#include <map>
#include <string>
#include <string_view>

namespace tilepop::assets {

/// Ogg Vorbis files by file name: `name.ogg` for each sound, or `name-1.ogg` and so on for its variants.
[[nodiscard]] std::map<std::string, std::string> masterSounds(const Recipes& recipes);

/// An ABC score as an Ogg Vorbis file that loops without a gap.
[[nodiscard]] std::string masterMusic(std::string_view score);

}  // namespace tilepop::assets
