/*
 * Runs the slugs and the colony that makes them multiply. Each slug asks the board for one shared
 * SlugColony, which listens for the board to settle and, once per turn, has a random slug spread
 * unless a kill was noted. A spreading slug clears the cell beside it, places a new slug there and
 * lets that one crawl out from the parent's cell.
 */
#include "core/gameplay/gameObject/slug.hpp"

#include "core/gameplay/pieceArt.hpp"
#include "core/gameplay/task.hpp"

namespace tilepop {
namespace {

/// Decides, whenever the board settles, whether the slugs have earned a new one.
class SlugColony {
public:
    explicit SlugColony(Board& board) : board_{board}, lastTurn_{board.gate.turn()} {
        board.gate.blockingMode = true;  // The player must see the spread before the next move.
        board.gate.waitingSem.addCallback(board, "slugs", [this] { onSettled(); });
    }

    void noteKill() { killed_ = true; }

private:
    void onSettled() {
        // The board can settle several times in one turn; only the first time in a new turn gets
        // past this line. The constructor stores the current turn, so settling within that turn
        // spreads nothing.
        if (std::exchange(lastTurn_, board_.gate.turn()) == board_.gate.turn()) return;
        // Reading the kill also clears it, so one kill holds back one spread, however many slugs
        // died.
        if (!std::exchange(killed_, false)) spreadOne();
    }

    void spreadOne() const {
        std::vector<Cell*> candidates = board_.grid.cellsWhere([](const Cell& cell) { return cell.go_is_a("slug"); });
        board_.ui.engine.random.shuffle(candidates);
        // A slug that is locked in or has no room returns false, and the next in the shuffled
        // order gets its try. If none can spread, the turn passes without a new slug.
        for (const Cell* cell : candidates) {
            if (cell->goAs<Slug>()->spread()) return;
        }
    }

    Board& board_;
    int lastTurn_;
    bool killed_ = false;
};

std::string_view crawlAnimation(GridPos step) {
    if (step.x != 0) return step.x > 0 ? "actionL" : "actionR";
    return step.y > 0 ? "actionU" : "actionD";
}

}  // namespace

Slug::Slug(Board& board)
    : GameObject{board, {.kind = "slug"}},
      body_{ui().loadSkeleton(*this, {.dir = "res/skeletons/objects/slug/",
                                      .name = "SlugBody",
                                      .y = -10,
                                      .scale = figureScale,
                                      .animation = "loop"})} {
    // The result is dropped: the call is there so that the colony is listening from the first slug
    // on, not just from the first kill.
    board.shared<SlugColony>();
}

void Slug::onTouch() {
    audio().play("slug_touch");
    shake();
}

void Slug::shake() {
    tilepop::shake(tweens(), body_, 2, 300ms, {.scale = 0.5f, .rotation = 90});
}

bool Slug::onRemove(const Hit& /*hit*/) {
    audio().play("slug_destroy", {.delay = 30ms});
    loseNode();
    // This makes a turn even of a booster's strike, so that the kill does not hold the slugs back after the next move.
    gate().incBlocking();
    splash(node(), {.image = "res/particles/blotslug.png", .growTo = 1.1f, .time = 250ms});
    burst({"slug", "slugx"});
    // Noted while the gate is still blocked, so the kill is on record before the block is lifted.
    board().shared<SlugColony>().noteKill();
    gate().decBlocking();
    return true;
}

bool Slug::spread() {
    if (node().isBlocked()) return false;
    const auto isCube = [](const GameObject& piece) { return piece.is_a("basic"); };
    const std::vector<Cell*> free = node().getNearby(isCube, EmptyCells::allow);
    if (free.empty()) return false;

    audio().play("slug_add", {.delay = 100ms});
    stretch("action");
    Cell& target = *free.front();
    if (GameObject* cube = target.go()) cube->destroy();
    board().place<Slug>(target).crawlFrom(node());
    // A new slug is one more to clear, so an open goal grows with it: 3 left becomes 4. A goal
    // already met stays met.
    if (Task* goal = kind().correspondingTask; goal && !goal->isDone()) {
        goal->incBy(1);
        goal->updateText();
    }
    return true;
}

void Slug::crawlFrom(const Cell& parent) {
    // The slug already belongs to its new cell; the offset draws it over the parent, and the tween
    // brings it to zero. If that is cancelled, it jumps to its own place rather than stay between
    // cells.
    position(parent.position() - node().position());
    tweens().to(*this, {.position = Vec2{}},
                {.time = 200ms, .easing = Easing::outQuad, .onCancel = [this] { position({}); }});
    stretch(crawlAnimation(node().pos - parent.pos));
}

void Slug::stretch(std::string_view animation) {
    body_.setAnimationByName(0, animation, false);
    body_.addAnimationByName(0, "loop", true, 500ms);
}

}  // namespace tilepop
