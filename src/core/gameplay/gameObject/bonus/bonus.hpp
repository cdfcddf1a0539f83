#pragma once

#include "core/gameplay/gameObject/bonus/striker.hpp"
#include "core/gameplay/gameObject/types/stateChanging.hpp"

namespace tilepop {

class SkeletonObject;

/// From the weakest to the strongest.
enum class BonusType { line = 1, bomb, fan };

/// A line, a bomb or a fan. Any hit fires it, so bonuses set each other off; a tap on one that touches others fuses
/// them all into a combination of the two strongest. It leaves its cell as it fires, and is destroyed when it has
/// played.
class Bonus : public StateChanging {
public:
    bool is_a(std::string_view what) const override { return what == "bonus" || StateChanging::is_a(what); }
    BonusType getType() const { return bonusType_; }
    SkeletonObject& animation() const { return animation_; }

    /// The sparkle of a new bonus.
    void emit();
    void dontIncScore() { scores_ = false; }

    void onAddonAdded() override;
    void onAddonRemove() override;

protected:
    Bonus(Board& board, std::string_view kind, BonusType bonusType);

    /// Fires it alone.
    virtual void trigger() = 0;
    /// Fires its combination with a bonus that is no stronger.
    virtual void combine(Cell& tapped, BonusType other) = 0;
    /// The loop that it plays while it waits, alone or next to another bonus.
    virtual std::string idleAnimation(bool hovered) const = 0;

    void playIdle();
    /// Plays its last animation, after which it is destroyed.
    void playOut(std::string_view animation, Callback done = {});
    /// The same, with the board waiting for it.
    void playOutBlocking(std::string_view animation);
    void incScore();
    /// Counts it in the statistics of the level.
    void countFired();

    const Striker& striker() const { return striker_; }

private:
    bool isSibling(const GameObject& other) const override;
    void onSiblingsNumberChange() override;
    void onTouch() override;
    bool onRemove(const Hit& hit) override;
    bool onCollapse() override;

    void fuse(std::vector<Bonus*> group);
    void joinAt(const Cell& tapped);
    void comboWith(Cell& tapped, BonusType other);

    BonusType bonusType_;
    Striker striker_;
    SkeletonObject& animation_;
    bool scores_ = true;
    bool isTriggered_ = false;  // A combination has consumed it.
    bool isHovered_ = false;
    bool isFrozen_ = false;
};

/// A new bonus in an empty cell: a line of a random direction, a bomb, or a fan of `color`, by default a random one.
Bonus& placeBonus(Cell& cell, BonusType type, std::optional<int> color = {});

}  // namespace tilepop
