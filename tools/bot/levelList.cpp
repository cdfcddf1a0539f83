/*
 * Flattens the episodes of a layouts document into one list, numbering the levels straight
 * through.
 */
#include "bot/levelList.hpp"

namespace tilepop::bot {

std::vector<ListedLevel> listLevels(JsonView layouts) {
    std::vector<ListedLevel> levels;
    // Stops at the first number that is absent, so episode 4 is not read if there is no 3.
    for (int episode = 1; layouts[std::to_string(episode)].exists(); ++episode) {
        for (const JsonView layout : layouts[std::to_string(episode)].items()) {
            levels.push_back({.number = static_cast<int>(levels.size()) + 1,
                              .episode = episode,
                              .name = std::string{layout["scr"].text().value_or("")},
                              .layout = LevelLayout::read(layout)});
        }
    }
    return levels;
}

}  // namespace tilepop::bot
