#pragma once

#include "core/gameplay/gameObject/types/stateChanging.hpp"

namespace tilepop {

class Image;

/// The cube. A tap pops its group of two or more; a group of five, seven or nine gathers into a line, a bomb or a fan,
/// and its cubes show which.
class Basic final : public StateChanging {
public:
    /// What its group would leave behind.
    enum class State { plain, line, bomb, fan };

    /// It has no colour until `setParams`.
    explicit Basic(Board& board);

    /// The first number is its colour; without one it takes a random colour of the level.
    void setParams(const Params& params) override;
    int color() const { return *type; }
    State state() const { return state_; }
    const Image& face() const { return face_; }

    /// It is being taken into a bonus or by a fan: hits score, but leave it where it is.
    bool notEmitting = false;

    enum class Takeoff { straight, withPop };
    /// Leaves its cell, flies to another and is destroyed there.
    void animateDissapearing(const Cell& target, Takeoff takeoff, Callback done);

    void destroy(Counted counted = Counted::yes) override;

private:
    bool isSibling(const GameObject& other) const override;
    void onSiblingsNumberChange() override;
    void onTouch() override;
    bool onRemove(const Hit& hit) override;
    bool onCollapse() override { return notEmitting; }

    void showFace();
    void popGroup(const std::vector<StateChanging*>& group);
    void gatherGroup(const std::vector<StateChanging*>& group);

    Image& face_;
    State state_ = State::plain;
};

/// True for a cell with a cube that no add-on blocks and no fan has claimed.
bool holdsFreeCube(const Cell& cell);

}  // namespace tilepop
