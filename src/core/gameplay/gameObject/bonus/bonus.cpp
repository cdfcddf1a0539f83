/*
 * Runs the life of a bonus: it idles, freezes under a blocking add-on, and fires on a hit or a
 * tap. A lone tap simply hits its own cell, so `onRemove` is the one way to `trigger`. A tap on a
 * group goes through `fuse`, which marks the members as consumed, flies them together and lets the
 * strongest fire with the runner-up. Derived classes supply the strikes and the animation names.
 */
#include "core/gameplay/gameObject/bonus/bonus.hpp"

#include "core/gameplay/board.hpp"
#include "core/gameplay/gameObject/bonus/bomb.hpp"
#include "core/gameplay/gameObject/bonus/fan.hpp"
#include "core/gameplay/gameObject/bonus/line.hpp"
#include "core/gameplay/tasks.hpp"
#include "utils/ui.hpp"

namespace tilepop {
namespace {

// Equals the flight in `joinAt`, 125 ms of delay and 100 ms of travel, so the combination fires
// just as the members arrive. Change them together.
constexpr Millis fuseTime = 225ms;

// The enum starts at 1, hence the shift: a line gives 100, a bomb 150, a fan 200.
int baseScore(BonusType type) {
    constexpr int scores[] = {100, 150, 200};
    return scores[static_cast<int>(type) - 1];
}

std::string statsKey(BonusType type) {
    return "b" + std::to_string(static_cast<int>(type));
}

}  // namespace

// The idle loop is not started here, because `idleAnimation` is still pure virtual at this point.
// Each derived constructor calls `playIdle` itself.
Bonus::Bonus(Board& board, std::string_view kind, BonusType bonusType)
    : StateChanging{board, {.kind = kind, .initInTopGroup = true}},
      bonusType_{bonusType},
      striker_{board},
      animation_{ui().loadSkeleton(*this, {.dir = "res/skeletons/commonfx/", .name = "Bomb", .scale = 0.5})} {}

void Bonus::emit() {
    ui().emitter(*this, "sbonus");
    ui().emitter(*this, "bonus").toBack();
}

// Waiting.

bool Bonus::isSibling(const GameObject& other) const {
    return other.is_a("bonus");
}

void Bonus::onSiblingsNumberChange() {
    const bool hovered = numberSiblings() > 1;
    if (std::exchange(isHovered_, hovered) != hovered) playIdle();
}

void Bonus::playIdle() {
    animation_.setAnimationByName(0, idleAnimation(isHovered_), true);
}

void Bonus::onAddonAdded() {
    if (!node().isBlocked()) return;
    isFrozen_ = true;
    setSiblingsChainSize(1);
    node().g.insert(*this, 0);
    animation_.pause();
}

void Bonus::onAddonRemove() {
    // Clears the frozen mark only once nothing blocks the cell, so losing one of several add-ons
    // does not wake it early.
    if (node().isBlocked() || !std::exchange(isFrozen_, false)) return;
    node().topGroup.insert(*this, 0);
    animation_.resume();
}

bool Bonus::onCollapse() {
    if (holdsNode()) onAddonAdded();
    return false;
}

// Firing.

void Bonus::onTouch() {
    board().tasks.decMoves();

    std::vector<Bonus*> group;
    for (StateChanging* member : getSiblingsChain()) group.push_back(static_cast<Bonus*>(member));
    if (numberSiblings() > 1 && group.size() > 1) {
        fuse(std::move(group));
    } else {
        node().remove();
    }
}

bool Bonus::onRemove(const Hit& /*hit*/) {
    loseNode();
    // `joinAt` sets this flag before it hits the cell, so a fused member leaves its cell without
    // firing or scoring alone.
    if (isTriggered_) return false;
    if (scores_) incScore();
    trigger();
    return false;
}

void Bonus::incScore() {
    board().tasks.incScore(baseScore(bonusType_));
}

void Bonus::countFired() {
    board().incStats(statsKey(bonusType_));
}

void Bonus::playOut(std::string_view animation, Callback done) {
    // Compares names because the end of another animation may be reported here too. The name is
    // kept as a string, since the view may not outlive the call.
    animation_.onComplete = [this, last = std::string{animation}, done = std::move(done)](const std::string& played) {
        if (played != last) return;
        destroy();
        call(done);
    };
    animation_.setAnimationByName(0, animation, false);
}

void Bonus::playOutBlocking(std::string_view animation) {
    gate().incBlocking();
    playOut(animation, [&gate = gate()] { gate.decBlocking(); });
}

// Combining.

void Bonus::fuse(std::vector<Bonus*> group) {
    board().exciteHero();
    audio().play("bonus_join", {.delay = 200ms});

    // Puts the strongest first; equals keep their order. Line, fan, bomb becomes fan, bomb, line:
    // the fan fires with the bomb, and the line adds nothing.
    const auto isStronger = [](const Bonus* a, const Bonus* b) { return a->bonusType_ > b->bonusType_; };
    std::stable_sort(group.begin(), group.end(), isStronger);

    // Out of their cells nothing else can reach them, so they are all still there when the time is up.
    Cell& tapped = node();
    gate().blockFor(fuseTime, [group, &tapped] {
        for (std::size_t i = 1; i < group.size(); ++i) group[i]->destroy();
        group[0]->comboWith(tapped, group[1]->bonusType_);
    });
    for (Bonus* member : group) member->joinAt(tapped);
}

void Bonus::joinAt(const Cell& tapped) {
    tweens().cancel(*this);
    stopFalling();
    tweens().to(*this, {.scale = 1.2f}, {.time = 50ms, .delay = 50ms, .easing = Easing::outQuad});
    tweens().to(*this, {.position = tapped.position() - node().position(), .scale = 1},
                {.time = 100ms, .delay = 125ms, .easing = Easing::outQuad});
    isTriggered_ = true;
    node().remove();
}

void Bonus::comboWith(Cell& tapped, BonusType other) {
    position(tapped.position() - node().position());
    // The weaker key comes first, so a bomb with a line counts under "b1b2", then "b1" and "b2".
    board().incStats(statsKey(other) + statsKey(bonusType_));
    board().incStats(statsKey(other));
    countFired();
    combine(tapped, other);
    // Twice the sum of both: a bomb with a line gives 2 * (150 + 100) = 500.
    board().tasks.incScore(2 * (baseScore(bonusType_) + baseScore(other)));
}

Bonus& placeBonus(Cell& cell, BonusType type, std::optional<int> color) {
    Board& board = cell.board;
    if (type == BonusType::line) return board.place<Line>(cell);
    if (type == BonusType::bomb) return board.place<Bomb>(cell);
    return board.place<Fan>(cell, color ? *color : board.randomColor());
}

}  // namespace tilepop
