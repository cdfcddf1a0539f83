#pragma once

#include "data/levelLayout.hpp"

namespace tilepop::bot {

struct ListedLevel {
    /// Over the whole game, from 1.
    int number = 0;
    int episode = 0;
    std::string name;
    LevelLayout layout;
};

/// The levels of a "layouts" document, in the order they are played.
std::vector<ListedLevel> listLevels(JsonView layouts);

}  // namespace tilepop::bot
