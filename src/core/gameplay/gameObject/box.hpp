#pragma once

#include "core/gameplay/pieceArt.hpp"

namespace tilepop {

/// A crate that stays where it is. Every direct hit, and once a turn a pop of its colour next door, takes off a layer
/// of planks or breaks it. Colour 0 stands for any.
class Box final : public GameObject {
public:
    explicit Box(Board& board) : GameObject{board, {.kind = "box"}} {}

    /// Its colour and its layers of planks.
    void setParams(const Params& params) override {
        type = std::clamp(params.get(1), 0, colorCount);
        drawLayer(std::to_string(*type));
        for (int layer = 1; layer <= params.get(2); ++layer) {
            crosses_.push_back(&drawLayer(fmt::format("cross{}", std::min(layer, crossPictures))));
        }
    }

    void onNearRemove(const Pop& pop) override {
        if ((type == 0 || type == pop.color) && nearRemoveIgnore_.take(gate())) decStage();
    }

private:
    static constexpr int crossPictures = 2;

    bool onRemove(const Hit& /*hit*/) override {
        decStage();
        return false;
    }

    void decStage() {
        if (crosses_.empty()) return destroy();
        audio().play("box_dec", {.delay = 30ms});
        shake();
        burst({"plank"});
        crosses_.back()->kill();
        crosses_.pop_back();
    }

    void onDestroy() override {
        burst({fmt::format("box{}", *type), fmt::format("boxx{}", *type)});
        audio().play("box_destroy", {.delay = 30ms});
    }

    void shake() override { tilepop::shake(tweens(), *this, 4, 200ms, {.scale = 0.08f, .rotation = 15}); }

    Image& drawLayer(const std::string& picture) {
        return ui().placeImage(*this,
                               {.url = "res/gameplay/gameObjects/box/" + picture + ".png", .y = -10, .w = 83, .h = 98});
    }

    std::vector<Image*> crosses_;
    OncePerTurn nearRemoveIgnore_;
};

}  // namespace tilepop
