#pragma once

#include "core/gameplay/pieceArt.hpp"

namespace tilepop {

/// Four cells long, and eaten a cell at a time from one end. Only strikes at that end count: one pop a turn, and one
/// hit from each source.
class Sausage final : public GameObject {
public:
    explicit Sausage(Board& board) : GameObject{board, {.kind = "sausage", .sizes = {fullLength, 1}}}, seat_{add()} {}

    /// With 0 it is eaten from the right, else from the left.
    void setParams(const Params& params) override {
        flipped_ = params.get(1, 1) != 0;
        seat_.xScale = flipped_ ? -1 : 1;
        drawRest();
    }

    /// The cell that is eaten next.
    Cell& endCell() const { return *footprint().nodes()[flipped_ ? fullLength - length_ : length_ - 1]; }

    void onNearRemove(const Pop& pop) override {
        if ((pop.cell.pos - endCell().pos).steps() == 1 && nearRemoveIgnore_.take(gate())) decStage();
    }

private:
    static constexpr int fullLength = 4;

    bool onRemove(const Hit& hit) override {
        if (&hit.cell == &endCell() && ignoreBonuses_.admit(hit.source, gate())) decStage();
        return false;
    }

    void decStage() {
        Cell& eaten = endCell();
        crunch(eaten);
        eaten.release(*this);
        if (--length_ == 0) return destroy();
        drawRest();
        shake();
    }

    void crunch(const Cell& cell) const {
        audio().play("sausage_destroy");
        ui().emitter(cell.topGroup, "sausage");
        Image& crack = ui().placeImage(cell.topGroup, {.url = "res/particles/crack.png", .w = 200, .h = 200});
        crack.rotation = decor().between(-45, 45);
        tweens().to(crack, {.alpha = 0}, {.time = 100ms, .delay = 100ms, .onComplete = crack.killer()});
    }

    void drawRest() {
        const int firstCell = flipped_ ? fullLength - length_ : 0;
        seat_.x = (firstCell + (length_ - 1) / 2.f) * cellPitch;
        seat_.clear();
        ui().placeImage(seat_, {.url = fmt::format("res/gameplay/gameObjects/sausage/{}.png", length_)});
    }

    void shake() override {
        tilepop::shake(tweens(), seat_.child(0), 2, 350ms, {.x = -10, .xScale = 1.2f, .yScale = 1.05f, .rotation = 2});
    }

    Group& seat_;
    int length_ = fullLength;
    bool flipped_ = true;
    OncePerTurn nearRemoveIgnore_;
    BonusSolitaryReact ignoreBonuses_;
};

}  // namespace tilepop
