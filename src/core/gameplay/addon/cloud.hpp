#pragma once

#include "core/gameplay/addon/addOn.hpp"

namespace tilepop {

/// Hides and blocks its cell. No strike harms it: it lifts with all clouds of its colour when their `CloudGroup` has
/// caught enough cubes.
class Cloud final : public AddOn {
public:
    explicit Cloud(Board& board) : AddOn{board, {.kind = "cloud", .order = 1, .blocking = true}} {}

    /// Its colour, and how many cubes its group wants. Without numbers it joins no group and stays for good.
    void setParams(const Params& params) override;
    void onGameStart() override;

    /// Fades out and frees its cell; the board waits for that.
    void lift();

private:
    void drawTile();
};

}  // namespace tilepop
