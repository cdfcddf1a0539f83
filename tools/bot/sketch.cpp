/*
 * Translates the live board into plain numbers that the bot can compare. A `Sketcher` first notes
 * the colours that clouds still ask for, then prices each cell's piece and outermost add-on by the
 * open goals. What a goal takes gains value as its count runs down, while other things get a small
 * fixed worth, nothing, or even less than nothing. The result holds no pointers into the board, so
 * it has to be made anew once the board changes.
 */
#include "bot/sketch.hpp"

#include "core/gameplay/addon/cloudGroup.hpp"
#include "core/gameplay/board.hpp"
#include "core/gameplay/gameObject/bowls.hpp"
#include "core/gameplay/gameObject/jar.hpp"
#include "core/gameplay/gameObject/ring.hpp"
#include "core/gameplay/gameObject/sausage.hpp"
#include "core/gameplay/gameObject/types/spawner.hpp"
#include "core/gameplay/gameObject/yarn.hpp"
#include "core/gameplay/tasks.hpp"

namespace tilepop::bot {
namespace {

using Colors = Sketch::Colors;
using Piece = Sketch::Piece;

constexpr float goalPiece = 10;
constexpr float goalCube = 4;
constexpr float obstacle = 3;
// Above zero, so that popping more cubes still counts for a little when nothing better is at hand.
constexpr float plainCube = 0.2f;
/// A goal with this many left counts double, and the last few count for more still.
constexpr float homeStretch = 8;
/// What only a blast can break is worth aiming for.
constexpr float blastOnlyFactor = 2;
/// Opening a ring box is of use only if the next move reaches it too.
constexpr float closedRingFactor = 0.3f;

using Names = std::initializer_list<std::string_view>;
// These lists own no strings or copies: each array lives as long as the list object that was
// initialised from the braces.
const Names blastOnly{"ironBox", "smallCan", "fishCan", "cage"};
const Names goneAtOneHit{"baloon", "box", "ironBox", "slug", "smallCan"};
const Names struckByEveryCube{"bucket", "flower", "bowls", "yarn", "fridge", "penguin", "pig"};
const Names luggage{"case", "smallCase"};

// Needs an entry for each kind of `Spawner`, since `worthOfHit` looks it up with `at`, which
// throws for an unknown name.
const std::map<std::string_view, std::string_view> thrownBy{
    {"chicken", "egg"}, {"fridge", "ice"}, {"penguin", "ice"}, {"pig", "bubble"}};

bool isAnyOf(const BoardObject& object, Names names) {
    return std::find(names.begin(), names.end(), object.name()) != names.end();
}

// Bit 0 stays clear, as colours count from 1.
template <class Test>
Colors colorsThat(Test passes) {
    Colors colors;
    for (int color = 1; color <= colorCount; ++color) colors[color] = passes(color);
    return colors;
}

// The racks answer to the colours they still hold. Anything else answers to its own colour, or to
// all of them when it has none: own colour 3 sets only bit 3, own colour 0 sets every bit from 1.
Colors answersOf(const GameObject& piece) {
    if (isAnyOf(piece, blastOnly)) return {};
    if (const auto* rack = dynamic_cast<const Bowls*>(&piece)) return colorsThat([=](int c) { return rack->holds(c); });
    if (const auto* rack = dynamic_cast<const Yarn*>(&piece)) return colorsThat([=](int c) { return rack->holds(c); });
    const auto* jar = dynamic_cast<const Jar*>(&piece);
    const int own = (jar ? jar->color() : piece.type).value_or(0);
    return colorsThat([own](int color) { return own == 0 || own == color; });
}

class Sketcher {
public:
    // The clouds are read before any square is priced, because one cloud group affects the worth
    // of matching cubes all over the board.
    explicit Sketcher(const Board& board) : board_{board} {
        for (std::size_t i = 0; i < board.numChildren(); ++i) {
            const auto* clouds = dynamic_cast<const CloudGroup*>(&board.child(i));
            if (clouds && clouds->count() > 0) cloudColors_.set(clouds->color());
        }
    }

    Sketch::Square squareOf(const Cell& cell) const {
        Sketch::Square square{.exists = true, .isBlocked = cell.isBlocked()};
        if (cell.go()) square.piece = pieceOf(*cell.go(), cell);
        if (cell.addOns().empty()) return square;

        const AddOn& addOn = *cell.addOns().back();
        square.isIced = addOn.is_a("ice");
        const bool isHarmless = !addOn.isBlocked() && !isWanted(addOn.name());
        // A cloud gets no worth here, since it is the cubes of its colour that are priced higher.
        // An add-on that neither blocks nor serves a goal stays at 0.
        if (!addOn.is_a("cloud") && !isHarmless) square.addOnWorth = worthOf(addOn);
        return square;
    }

private:
    /// 0 for what no open goal takes; else 1 or more.
    float urgencyOf(std::string_view kind, std::optional<int> color = {}) const {
        for (const Task* goal : board_.tasks.tasks()) {
            // With 80 left this is 1.1, with 8 left 2, and with 1 left 9. The `max` prevents a
            // division by zero.
            if (goal->spec.objName == kind && goal->accepts(color)) return 1 + homeStretch / std::max(goal->count(), 1);
        }
        return 0;
    }

    bool isWanted(std::string_view kind) const { return urgencyOf(kind) > 0; }

    float worthOf(const BoardObject& object, std::optional<int> color = {}) const {
        // A goal piece with 8 left is worth 20, or 40 if only a blast breaks it; one that no goal
        // takes is worth 3 or 6.
        const float worth = std::max(goalPiece * urgencyOf(object.name(), color), obstacle);
        return isAnyOf(object, blastOnly) ? worth * blastOnlyFactor : worth;
    }

    Piece pieceOf(const GameObject& object, const Cell& cell) const {
        Piece piece{.color = object.type.value_or(0), .falls = cell.goAs<Collapsible>() != nullptr};
        if (object.is_a("basic")) {
            piece.sort = Piece::Sort::cube;
            // A wanted cube with 4 left is worth 4 * 3 = 12. An unwanted one is worth 4 if a cloud
            // asks for its colour, else 0.2.
            piece.worth =
                std::max(goalCube * urgencyOf("basic", object.type), cloudColors_[piece.color] ? goalCube : plainCube);
        } else if (const auto* bonus = cell.goAs<Bonus>()) {
            piece.sort = Piece::Sort::bonus;
            piece.bonus = bonus->getType();
            if (const auto* line = cell.goAs<Line>()) piece.direction = line->dir();
        } else if (isAnyOf(object, luggage)) {
            if (isWanted(object.name())) piece.sort = Piece::Sort::luggage;
            // Hits bring nothing here, so `worth` and `answers` keep their empty defaults. The 0,
            // unlike no value, says that a hit does not remove the piece.
            piece.nextWorth = 0;
        } else {
            weigh(piece, object, cell);
        }
        return piece;
    }

    void weigh(Piece& piece, const GameObject& object, const Cell& cell) const {
        piece.answers = answersOf(object);
        piece.countsEveryCube = isAnyOf(object, struckByEveryCube);
        piece.worth = worthOfHit(object, cell);
        // Taken before the ring's factor is applied: a closed ring that no goal wants is worth 0.9
        // now and 3 at the next hit, an opened one 6 now.
        if (!isAnyOf(object, goneAtOneHit)) piece.nextWorth = piece.worth;
        if (const auto* ring = cell.goAs<Ring>()) piece.worth *= ring->opened() ? 2 : closedRingFactor;
    }

    float worthOfHit(const GameObject& object, const Cell& cell) const {
        if (const auto* spawner = cell.goAs<Spawner>()) {
            if (spawner->throwsLeft() == 0) return 0;
            const float urgency = urgencyOf(thrownBy.at(object.name()));
            // Below zero when a hit would only throw out something that no goal takes; a spawner
            // with no throws left is worth 0.
            return urgency > 0 ? goalPiece * urgency : -obstacle;
        }
        if (object.is_a("bucket")) return goalPiece * urgencyOf("bucket");
        // Compares addresses, so that of all the cells a sausage covers only its end cell counts.
        if (const auto* sausage = cell.goAs<Sausage>(); sausage && &sausage->endCell() != &cell) return 0;
        return worthOf(object, object.type);
    }

    const Board& board_;
    Colors cloudColors_;
};

}  // namespace

Sketch Sketch::of(const Board& board) {
    const Sketcher sketcher{board};
    Sketch sketch{.movesLeft = board.tasks.moves()};
    // Squares that are not visited keep `exists` false, which makes up the holes and the rim.
    for (const Cell* cell : board.grid.cells()) sketch.at(cell->pos) = sketcher.squareOf(*cell);
    return sketch;
}

}  // namespace tilepop::bot
