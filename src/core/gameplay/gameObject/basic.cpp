/*
 * Drives a coloured cube from tap to removal. The size of its sibling group picks a row of
 * `looks`, which gives both the face it shows and the bonus it makes. A tap on a group either pops
 * the cubes in place or flies them to the tapped cell, where a hidden bonus waits for the last
 * one. `notEmitting` ties these steps together: while it is set, hits score but neither burst nor
 * destroy the cube.
 */
#include "core/gameplay/gameObject/basic.hpp"

#include "core/gameplay/board.hpp"
#include "core/gameplay/gameObject/bonus/bonus.hpp"
#include "core/gameplay/tasks.hpp"
#include "utils/ui.hpp"

namespace tilepop {
namespace {

constexpr int scorePerCube = 5;
/// The top face of a cube reaches into the cell above.
constexpr float faceLift = 10;

struct Look {
    std::string_view frames;
    int smallestGroup;
    std::optional<BonusType> bonus;
};

/// By `Basic::State`.
constexpr Look looks[] = {
    {"s/", 1, std::nullopt},
    {"b1/", 5, BonusType::line},
    {"b2/", 7, BonusType::bomb},
    {"b3/", 9, BonusType::fan},
};

const Look& lookOf(Basic::State state) {
    return looks[static_cast<std::size_t>(state)];
}

// Counts the thresholds reached, so `looks` must stay in ascending order and in step with `State`.
// A group of 6 reaches 1 and 5, which makes 2 - 1 = 1, the line. A size below 1 would give -1,
// which is no state.
Basic::State stateFor(int groupSize) {
    const auto reached = [groupSize](const Look& look) { return groupSize >= look.smallestGroup; };
    return static_cast<Basic::State>(std::count_if(std::begin(looks), std::end(looks), reached) - 1);
}

}  // namespace

Basic::Basic(Board& board) : StateChanging{board, {.kind = "basic", .taskFlying = true}}, face_{add<Image>(Picture{})} {
    face_.y = -faceLift;
}

void Basic::setParams(const Params& params) {
    const int wanted = params.get(1);
    type = wanted >= 1 && wanted <= colorCount ? wanted : board().randomColor();
    showFace();
}

void Basic::showFace() {
    face_.picture = ui().cubeSheet.frame(std::string{lookOf(state_).frames} + std::to_string(color()));
    face_.size = face_.picture.size;
}

bool Basic::isSibling(const GameObject& other) const {
    return other.type == type && other.name() == name() && !other.isCollapsing();
}

void Basic::onSiblingsNumberChange() {
    const State state = stateFor(numberSiblings());
    if (std::exchange(state_, state) != state) showFace();
}

void Basic::onTouch() {
    const std::vector<StateChanging*> group = getSiblingsChain();
    if (group.size() < 2) {
        shake();
        audio().play("cube_error");
        return;
    }

    // A lone cube has returned by now, so it costs no move. The two gate counts taken here are
    // given back by `popGroup` at its end, or by the callback in `gatherGroup`.
    board().tasks.decMoves();
    gate().incBlocking();
    gate().incWaiting();
    // What the cubes showed decides, even if some of them are falling away by now.
    if (state_ == State::plain) {
        popGroup(group);
    } else {
        gatherGroup(group);
    }
    audio().play("cube_destroy", {.delay = 30ms});
}

void Basic::popGroup(const std::vector<StateChanging*>& group) {
    for (const StateChanging* cube : group) {
        cube->node().triggerNearRemove();
        cube->node().remove();
    }
    gate().decBlocking();
    gate().decWaiting();
}

// Needs a state other than plain, because it dereferences the bonus of the look.
void Basic::gatherGroup(const std::vector<StateChanging*>& group) {
    audio().play("bonus_create", {.delay = 200ms});

    const auto flying = std::make_shared<Semaphore>();
    for (StateChanging* cube : group) {
        flying->inc();
        cube->node().triggerNearRemove();
        // The cast holds because `isSibling` accepts only pieces with the same name.
        static_cast<Basic*>(cube)->animateDissapearing(node(), Takeoff::withPop, [flying] { flying->dec(); });
    }

    // Placed after the loop, when the tapped cube has given up its cell. It stays hidden and
    // blocked until the last cube lands.
    Bonus& bonus = placeBonus(node(), *lookOf(state_).bonus, color());
    bonus.visible = false;
    bonus.isBlocked = true;
    // The handle covers a bonus that is gone by then; the gate is released either way, or its
    // counts would stay raised.
    flying->setCallback([&gate = gate(), bonus = Handle{bonus}] {
        if (bonus) {
            bonus->visible = true;
            bonus->isBlocked = false;
            bonus->emit();
        }
        gate.decBlocking();
        gate.decWaiting();
        if (bonus) bonus->updateNeighbors();
    });
}

void Basic::animateDissapearing(const Cell& target, Takeoff takeoff, Callback done) {
    // Must come before the hit, so that `onRemove` skips the burst and `destroy` returns early,
    // leaving the cube alive to fly.
    notEmitting = true;
    node().remove();
    tweens().cancel(*this);
    stopFalling();
    node().topGroup.insert(*this, 0);
    loseNode();

    const Vec2 way = target.position() - node().position();
    // Clears the flag first, since `destroy` would otherwise return without doing anything.
    const Callback arrive = [this, done = std::move(done)] {
        notEmitting = false;
        destroy();
        call(done);
    };
    const Millis popTime = takeoff == Takeoff::withPop ? 100ms : 0ms;
    if (takeoff == Takeoff::withPop) {
        // Backs off by a tenth of the way before the flight, so with the pop the trip takes 100 +
        // 150 = 250 ms instead of 150 ms.
        tweens().to(*this, {.position = way * -0.1f, .scale = 1.2f}, {.time = popTime, .easing = Easing::inOutQuad});
    }
    tweens().to(*this, {.position = way},
                {.time = 150ms, .delay = popTime, .easing = Easing::inQuad, .onComplete = arrive});
}

bool Basic::onRemove(const Hit& /*hit*/) {
    const std::string digit = std::to_string(color());
    board().tasks.incScore(scorePerCube);
    board().incStats("cubes");
    board().incStats("cubes" + digit);
    if (!notEmitting) burst({"c" + digit});
    return true;
}

// Unlike other pieces it is never replaced, and it may outlive its destruction: it is itself what flies to a goal.
void Basic::destroy(Counted counted) {
    tweens().cancel(*this);
    if (notEmitting || isDestroyed()) return;

    markDestroyed();
    // An uncounted cube never reaches `globalCountInc`. When that call returns true the cube is
    // not killed here, as its own image is what flies.
    const bool flies = counted == Counted::yes && globalCountInc(type, {.img = this});
    loseNode();
    if (!flies) kill();
}

bool holdsFreeCube(const Cell& cell) {
    const auto* cube = cell.goAs<Basic>();
    return cube && !cube->notEmitting && !cell.isBlocked();
}

}  // namespace tilepop
