#pragma once

#include "core/gameplay/gameObject.hpp"
#include "engine/motion/easing.hpp"

namespace tilepop {

/// The way of something thrown, from the spawner into its cell.
struct Arc {
    Vec2 from;  ///< From the spawner's anchor.
    Vec2 to;    ///< From the centre of the cell.
    Vec2 startScale{0.33f, 0.33f};
    Vec2 endScale{1, 1};
    std::optional<Millis> growth;  ///< How long it takes to reach its size; by default the whole way.
    float hop = 0;                 ///< How far below the straight line it is at half time.
    Millis time = 500ms;
    Easing::Standard easing = Easing::inQuad;
};

/// A large piece that never goes. Each strike spends one of its throws, which puts something onto another cell; when
/// they are spent it closes. One blast is one strike.
class Spawner : public GameObject {
public:
    /// How many throws it has.
    void setParams(const Params& params) override { n_ = std::max(params.get(1, n_), 0); }
    void onNearRemove(const Pop& /*pop*/) override { decStage(); }

    int throwsLeft() const { return n_; }

protected:
    Spawner(Board& board, std::string_view kind, GridPos sizes, int defaultThrows)
        : GameObject{board, {.kind = kind, .sizes = sizes, .bonusSolitaryReact = true}}, n_{defaultThrows} {}

    bool isSpent() const { return n_ == 0; }
    /// A throw has just been spent.
    virtual void onThrow() = 0;

    /// Any of the cells that pass the test. Null when there is none, or the level has ended.
    Cell* pickTarget(const std::function<bool(const Cell&)>& isEligible) const;
    /// Flies the art of something that its cell already has. Input and the collapse wait for it. `landed` runs only
    /// if it is still there by then.
    void launch(BoardObject& thrown, const Arc& arc, Callback landed) const;
    /// What it throws is one less for the level to drop in.
    void lowerPending(std::string_view kind, int count = 1) const;

    void shake() override { nod(*this); }
    void nod(Node& art) const;

private:
    bool onRemove(const Hit& hit) final;
    void decStage();

    int n_;
};

}  // namespace tilepop
