#pragma once

#include "data/goods.hpp"
#include "engine/display/group.hpp"

namespace tilepop {

class Ui;

/// The tile of each kind of a reward.
using RewardTiles = std::map<std::string, Handle<Group>>;

struct ChestRewardOptions {
    Amounts reward;
    Vec2 from;         ///< Where the cards burst out.
    std::string type;  ///< The colour of the particles: "blue", or empty for the plain ones.
    /// When the first tile has landed, which is the last to fall. Never for an empty reward.
    std::function<void(const RewardTiles&)> onshow;
};

/// Card backs burst out of a chest and leave the screen; then a tile for each kind of the reward drops in.
void showChestReward(Ui& ui, Group& parent, const ChestRewardOptions& options);

}  // namespace tilepop
