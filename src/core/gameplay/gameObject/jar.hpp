#pragma once

#include "core/gameplay/gameObject/types/implements/collapsible.hpp"
#include "core/gameplay/pieceArt.hpp"

namespace tilepop {

/// Fills with the colour of the first cube that pops next door, and breaks when that colour pops there again. A direct
/// hit fills it with any colour of the level, or breaks it when it is full.
class Jar final : public Collapsible {
public:
    explicit Jar(Board& board)
        : Collapsible{board, {.kind = "jar"}},
          jar_{ui().loadSkeleton(*this, {.dir = "res/gameplay/gameObjects/jar/",
                                         .name = "jam",
                                         .y = -5,
                                         .scale = figureScale,
                                         .animation = "off",
                                         .loop = false})} {}

    /// Nothing while it is empty.
    std::optional<int> color() const { return color_; }

    void onNearRemove(const Pop& pop) override {
        if (!nearRemoveIgnore_.take(gate())) return;
        if (!color_) {
            setType(pop.color);
        } else if (color_ == pop.color) {
            destroy();
        }
    }

private:
    static constexpr std::array skins{"jamPurple", "jamBlue", "jamRed", "jamGreen", "jamYellow", "jamBeige"};

    bool onRemove(const Hit& /*hit*/) override {
        if (color_) return true;
        setType(board().randomColor());
        return false;
    }

    void setType(int color) {
        audio().play("jar_set", {.delay = 30ms});
        color_ = color;
        jar_.setSkin(skins[color - 1]);
        jar_.setAnimationByName(0, "in", false);
    }

    void onDestroy() override {
        audio().play("jar_destroy", {.delay = 30ms});
        if (color_) splash(node(), {.image = fmt::format("res/particles/blotjam{}.png", *color_), .time = 250ms});
        throwOff(node(), {.image = "jar/1.png", .from = {0, -40}, .scale = 0.9f, .dx = {25, 50}, .drop = 1.3f});
        burst({"glass"});
    }

    SkeletonObject& jar_;
    std::optional<int> color_;  // Not its `type`: goals count jars whatever is in them.
    OncePerTurn nearRemoveIgnore_;
};

}  // namespace tilepop
