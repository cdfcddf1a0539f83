/*
 * Rates possible taps by playing them on a sketch of the board. Touching cubes or bonuses are
 * gathered into groups, a tap adds up the worth of what it strikes, and its outcome is a new
 * sketch in which the pieces have fallen. The best tap on that outcome is added at a discount, so
 * the search is two moves deep. The live board is asked only for the sketch and for whether a cell
 * takes taps just now.
 */
#include "bot/judge.hpp"

#include "bot/sketch.hpp"
#include "core/gameplay/board.hpp"

namespace tilepop::bot {
namespace {

using Piece = Sketch::Piece;
using Sort = Piece::Sort;
using Places = std::vector<GridPos>;

/// For each cell that a piece of luggage sinks by.
constexpr float underLuggage = 12;
/// By `BonusType`: what it is worth to have one on the board.
constexpr float bonusInHand[] = {0, 14, 18, 26};
/// A bonus next to another promises a combination.
constexpr float combinationInHand = 12;
/// With no more moves than this, bonuses are spent rather than kept.
constexpr int endgameMoves = 3;
/// How much the best move that a move leads to counts beside the move itself.
constexpr float foresight = 0.7f;

// A step from the edge leads to 0 or gridSize + 1, and callers look that square up without a range
// test, so a sketch must have an answer for the ring around the grid.
constexpr GridPos sides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

const Places& wholeGrid() {
    static const Places places = [] {
        Places all;
        for (int x = 1; x <= gridSize; ++x) {
            for (int y = 1; y <= gridSize; ++y) all.push_back({x, y});
        }
        return all;
    }();
    return places;
}

// The largest bonus is tested first: 9 cubes or more give a fan, 7 or 8 a bomb, 5 or 6 a line,
// fewer nothing.
std::optional<BonusType> bonusFor(std::size_t cubes) {
    if (cubes >= 9) return BonusType::fan;
    if (cubes >= 7) return BonusType::bomb;
    return cubes >= 5 ? std::optional{BonusType::line} : std::nullopt;
}

// Bonuses join whatever their kind and colour; cubes must share a colour.
bool areAlike(const Piece& a, const Piece& b) {
    return a.sort == b.sort && (a.sort == Sort::bonus || a.color == b.color);
}

/// The groups that a tap would take: cubes in pairs or more, and any bonuses.
std::vector<Places> groupsOn(const Sketch& sketch) {
    std::vector<Places> groups;
    std::bitset<std::size_t{gridSize + 2} * (gridSize + 2)> seen;
    const auto claim = [&](GridPos pos) {
        const bool isFree = !seen[pos.x * (gridSize + 2) + pos.y];
        seen.set(pos.x * (gridSize + 2) + pos.y);
        return isFree;
    };

    Places group;
    for (const GridPos start : wholeGrid()) {
        const Sketch::Square& square = sketch.at(start);
        // The claim comes last, so only squares that hold a cube or a bonus are marked. One that
        // an earlier group took starts no group of its own.
        if (!(square.holds(Sort::cube) || square.holds(Sort::bonus)) || !claim(start)) continue;
        group = {start};
        // The group is its own queue and grows while it is walked. It is read by index because
        // `push_back` may move its elements.
        for (std::size_t i = 0; i < group.size(); ++i) {
            for (const GridPos side : sides) {
                const GridPos next = group[i] + side;
                const bool joins = sketch.at(next).holds(square.piece->sort);
                if (joins && areAlike(*sketch.at(next).piece, *square.piece) && claim(next)) group.push_back(next);
            }
        }
        if (group.size() > 1 || square.holds(Sort::bonus)) groups.push_back(group);
    }
    return groups;
}

/// A tap as the bot imagines it, with rules that are near enough to the real ones.
class Tap {
public:
    // Keeps references to the sketch and the group, so both must outlive the tap. All worth is
    // added up here, against the sketch as it was before the tap.
    Tap(const Sketch& sketch, const Places& group, GridPos tapped) : sketch_{sketch}, group_{group}, tapped_{tapped} {
        if (pieceAt(tapped).sort == Sort::cube) {
            pop();
        } else {
            fire();
        }
    }

    float worth() const { return worth_; }

    // The order matters: strikes, then the group is cleared, then the new bonus takes the tapped
    // square, then the columns fall. Placed before the clearing, the bonus would be wiped out;
    // placed after the fall, it would not sink with the rest.
    Sketch outcome() const {
        Sketch after = sketch_;
        --after.movesLeft;
        for (const GridPos pos : struck_) strike(after.at(pos));
        for (const GridPos pos : group_) after.at(pos).piece.reset();
        after.at(tapped_).piece = made_;
        for (int x = 1; x <= gridSize; ++x) collapse(after, x);
        return after;
    }

private:
    const Piece& pieceAt(GridPos pos) const { return *sketch_.at(pos).piece; }

    void pop() {
        const int color = pieceAt(tapped_).color;
        for (const GridPos pos : group_) {
            hit(pos);
            for (const GridPos side : sides) popBeside(pos + side, color);
        }
        if (const auto bonus = bonusFor(group_.size())) make(*bonus, color);
    }

    // A blocked square answers only if it is iced, and then to any colour. A square beside two
    // cubes of the group is hit once, but twice, for twice the worth, if its piece is free and
    // counts every cube.
    void popBeside(GridPos pos, int color) {
        const Sketch::Square& square = sketch_.at(pos);
        if (!square.piece || !(square.isBlocked ? square.isIced : square.piece->answers[color])) return;
        const bool isFirst = std::find(struck_.begin(), struck_.end(), pos) == struck_.end();
        if (isFirst || (square.piece->countsEveryCube && !square.isBlocked)) hit(pos);
    }

    void make(BonusType bonus, int color) {
        made_ = Piece{.sort = Sort::bonus, .color = color, .bonus = bonus, .falls = true};
        // On the last move the bonus is still made but adds no worth, as no move is left to use
        // it.
        if (sketch_.movesLeft <= 1) return;
        const auto holdsBonus = [this](GridPos side) { return sketch_.at(tapped_ + side).holds(Sort::bonus); };
        worth_ += bonusInHand[static_cast<int>(bonus)];
        if (std::any_of(std::begin(sides), std::end(sides), holdsBonus)) worth_ += combinationInHand;
    }

    void fire() {
        Places bonuses = group_;
        // The pairwise `reaches` expects the stronger bonus first, which rests on the order of
        // `BonusType`. In a group of three or more, only the first two decide what is hit.
        std::stable_sort(bonuses.begin(), bonuses.end(),
                         [this](GridPos a, GridPos b) { return pieceAt(a).bonus > pieceAt(b).bonus; });
        const Piece& first = pieceAt(bonuses[0]);
        for (const GridPos pos : wholeGrid()) {
            if (bonuses.size() > 1 ? reaches(first.bonus, pieceAt(bonuses[1]).bonus, pos) : reaches(first, pos))
                hit(pos);
        }
        // Spending a bonus has a price while moves are plentiful: one worth 18 in hand costs 9.
        if (sketch_.movesLeft > endgameMoves) worth_ -= bonusInHand[static_cast<int>(first.bonus)] / 2;
    }

    bool reaches(const Piece& bonus, GridPos pos) const {
        const GridPos step = pos - tapped_;
        if (bonus.bonus == BonusType::line) return (bonus.direction == Direction::horizontal ? step.y : step.x) == 0;
        if (bonus.bonus == BonusType::bomb) return std::abs(step.x) <= 1 && std::abs(step.y) <= 1;
        return sketch_.at(pos).holds(Sort::cube) && pieceAt(pos).color == bonus.color;
    }

    // Two bombs reach 3 squares each way, a field of 7 by 7. A bomb with a line clears three rows
    // and three columns, and two lines one of each.
    bool reaches(BonusType first, BonusType second, GridPos pos) const {
        const int columns = std::abs(pos.x - tapped_.x);
        const int rows = std::abs(pos.y - tapped_.y);
        if (first == BonusType::fan) return true;  // Near enough, with any partner.
        if (second == BonusType::bomb) return std::max(columns, rows) <= 3;
        return std::min(columns, rows) <= (first == BonusType::bomb ? 1 : 0);
    }

    void hit(GridPos pos) {
        const Sketch::Square& square = sketch_.at(pos);
        if (!square.piece) return;
        struck_.push_back(pos);
        if (square.isBlocked || square.holds(Sort::cube) || square.holds(Sort::bonus)) worth_ += square.addOnWorth;
        // An add-on that blocks shields the piece, so only the add-on's worth has been counted.
        if (square.isBlocked) return;
        worth_ += square.piece->worth;
        // Without a next worth the piece will leave its square, so luggage anywhere above it in
        // the column can sink by one.
        if (!square.piece->nextWorth && liesUnderLuggage(pos)) worth_ += underLuggage;
    }

    bool liesUnderLuggage(GridPos pos) const {
        while (++pos.y <= gridSize) {
            if (sketch_.at(pos).holds(Sort::luggage)) return true;
        }
        return false;
    }

    static void strike(Sketch::Square& square) {
        // Only a cloud is blocking and worth nothing; it stays.
        if (square.isBlocked && square.addOnWorth == 0) return;
        square.addOnWorth = 0;
        // Freeing a blocked square uses up the strike; the piece in it stays until another one.
        if (std::exchange(square.isBlocked, false) || !square.piece) return;
        if (square.piece->nextWorth) {
            square.piece->worth = *square.piece->nextWorth;
        } else {
            square.piece.reset();
        }
    }

    // `floor` is the lowest square that a piece can still land on. With a falling piece at 2, a
    // blocked one at 4 and a falling one at 6, all squares existing, they end at 1, 4 and 5.
    static void collapse(Sketch& sketch, int x) {
        int floor = 1;
        for (int y = 1; y <= gridSize; ++y) {
            Sketch::Square& square = sketch.at({x, y});
            if (!square.piece) continue;
            if (square.isBlocked || !square.piece->falls) floor = y;
            while (!sketch.at({x, floor}).exists) ++floor;
            std::swap(sketch.at({x, floor++}).piece, square.piece);
        }
    }

    const Sketch& sketch_;
    const Places& group_;
    GridPos tapped_;
    Places struck_;
    std::optional<Piece> made_;
    float worth_ = 0;
};

// Tries each group only at its first place. The result is never below 0, so a follow-up that costs
// more than it brings does not count against the move before it.
float bestWorthOn(const Sketch& sketch) {
    float best = 0;
    if (sketch.movesLeft == 0) return best;
    for (const Places& group : groupsOn(sketch)) best = std::max(best, Tap{sketch, group, group.front()}.worth());
    return best;
}

bool takesTaps(const Board& board, const Cell& cell) {
    return !cell.go()->isBlocked && !cell.go()->isCollapsing() && board.taps.allows(cell);
}

std::optional<Move> bestTap(Board& board, const Sketch& sketch, const Places& group) {
    const bool placeMatters = bonusFor(group.size()) || sketch.at(group.front()).holds(Sort::bonus);
    std::optional<Move> best;
    for (const GridPos pos : group) {
        Cell& cell = *board.grid.at(pos);
        if (!takesTaps(board, cell)) continue;
        const Tap tap{sketch, group, pos};
        // A tap worth 20 whose outcome offers a best tap of 30 rates 20 + 0.7 * 30 = 41.
        const float worth = tap.worth() + foresight * bestWorthOn(tap.outcome());
        if (!best || worth > best->worth) best = Move{&cell, worth};
        // A group of fewer than five cubes goes the same way wherever it is tapped, so the first
        // cell that takes taps stands for all.
        if (!placeMatters) break;
    }
    return best;
}

}  // namespace

std::vector<Move> judgeMoves(Board& board) {
    const Sketch sketch = Sketch::of(board);
    std::vector<Move> moves;
    for (const Places& group : groupsOn(sketch)) {
        if (const auto move = bestTap(board, sketch, group)) moves.push_back(*move);
    }
    return moves;
}

}  // namespace tilepop::bot
