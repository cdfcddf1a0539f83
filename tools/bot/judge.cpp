#include "bot/judge.hpp"

#include "core/gameplay/addon/cloudGroup.hpp"
#include "core/gameplay/board.hpp"
#include "core/gameplay/gameObject/basic.hpp"
#include "core/gameplay/gameObject/bonus/line.hpp"
#include "core/gameplay/gameObject/bowls.hpp"
#include "core/gameplay/gameObject/jar.hpp"
#include "core/gameplay/gameObject/sausage.hpp"
#include "core/gameplay/gameObject/types/spawner.hpp"
#include "core/gameplay/gameObject/yarn.hpp"
#include "core/gameplay/tasks.hpp"

#include <set>

namespace tilepop::bot {
namespace {

constexpr float goalPiece = 10;
constexpr float goalCube = 5;
constexpr float obstacle = 3;
constexpr float plainCube = 0.3f;
constexpr float underCase = 6;

/// By `Basic::State` and by `BonusType`: what it is worth to have one on the board.
constexpr float bonusInHand[] = {0, 14, 20, 30};
/// A bonus next to another promises a combination.
constexpr float combinationInHand = 15;
/// With no more moves than this, bonuses are spent rather than kept.
constexpr int endgameMoves = 3;

using Names = std::initializer_list<std::string_view>;
const Names deafToPops{"basic", "bonus", "ironBox", "smallCan", "fishCan", "case", "smallCase"};
const Names cases{"case", "smallCase"};

struct Supply {
    std::string_view kind;
    std::string_view throws;
};

constexpr Supply spawners[] = {{"chicken", "egg"}, {"fridge", "ice"}, {"penguin", "ice"}, {"pig", "bubble"}};

bool isAnyOf(const GameObject* piece, Names names) {
    return piece &&
           std::any_of(names.begin(), names.end(), [piece](std::string_view name) { return piece->is_a(name); });
}

bool answersPop(const Cell& cell, int color) {
    if (cell.isEmpty()) return false;
    if (cell.isBlocked()) return cell.addOns().back()->is_a("ice");
    if (isAnyOf(cell.go(), deafToPops)) return false;
    if (const auto* jar = cell.goAs<Jar>()) return jar->color().value_or(color) == color;
    if (const auto* bowls = cell.goAs<Bowls>()) return bowls->holds(color);
    if (const auto* yarn = cell.goAs<Yarn>()) return yarn->holds(color);
    const int ownColor = cell.go()->type.value_or(0);
    return ownColor == 0 || ownColor == color;
}

/// False for a spawner that is spent, and for the middle of a sausage.
bool feelsStrikes(const Cell& cell) {
    if (const auto* spawner = cell.goAs<Spawner>()) return spawner->throwsLeft() > 0;
    const auto* sausage = cell.goAs<Sausage>();
    return !sausage || &sausage->endCell() == &cell;
}

std::set<int> colorsOfClouds(const Board& board) {
    std::set<int> colors;
    for (std::size_t i = 0; i < board.numChildren(); ++i) {
        const auto* clouds = dynamic_cast<const CloudGroup*>(&board.child(i));
        if (clouds && clouds->count() > 0) colors.insert(clouds->color());
    }
    return colors;
}

class Judge {
public:
    explicit Judge(Board& board) : board_{board} {
        for (const Cell* cell : board.grid.cells()) hitWorth_[cell->index()] = worthOfHit(*cell);
    }

    std::vector<Move> moves() const {
        std::vector<Move> found;
        CellMarks seen;
        for (Cell* cell : board_.grid.cells()) {
            const auto* piece = seen.test(cell->index()) ? nullptr : cell->goAs<StateChanging>();
            if (!piece || !takesTaps(*piece)) continue;

            const std::vector<StateChanging*> group = piece->getSiblingsChain(seen);
            if (piece->is_a("bonus")) {
                found.push_back(bestTap(group, &Judge::worthOfFiring));
            } else if (group.size() > 1) {
                Move move = bestTap(group, &Judge::worthOfNewBonus);
                move.worth += worthOfPopping(group);
                found.push_back(move);
            }
        }
        return found;
    }

private:
    using Pieces = std::vector<StateChanging*>;

    bool takesTaps(const GameObject& piece) const {
        return !piece.node().isBlocked() && !piece.isBlocked && !piece.isCollapsing() &&
               board_.taps.allows(piece.node());
    }

    Move bestTap(const Pieces& group, float (Judge::*worthAt)(const Cell&, const Pieces&) const) const {
        std::optional<Move> best;
        for (const StateChanging* member : group) {
            if (!takesTaps(*member)) continue;
            const float worth = (this->*worthAt)(member->node(), group);
            if (!best || worth > best->worth) best = Move{&member->node(), worth};
        }
        return *best;
    }

    // Single cells.

    bool isWanted(std::string_view kind, std::optional<int> color = {}) const {
        const std::vector<Task*>& goals = board_.tasks.tasks();
        return std::any_of(goals.begin(), goals.end(),
                           [&](const Task* goal) { return goal->spec.objName == kind && goal->accepts(color); });
    }

    float worthOf(const GameObject& piece) const {
        if (piece.is_a("basic")) {
            return isWanted("basic", piece.type) || cloudColors_.contains(*piece.type) ? goalCube : plainCube;
        }
        if (piece.is_a("bonus") || isAnyOf(&piece, cases)) return 0;
        for (const auto& [kind, throws] : spawners) {
            if (piece.name() == kind) return isWanted(throws) ? obstacle * 2 : 0;
        }
        if (isWanted(piece.name(), piece.type)) return goalPiece;
        return piece.is_a("bucket") ? 0 : obstacle;
    }

    float worthOf(const AddOn& addOn) const {
        if (addOn.is_a("cloud")) return 0;
        return isWanted(addOn.name()) ? goalPiece : addOn.isBlocked() ? obstacle : 0;
    }

    bool liesUnderCase(const Cell& cell) const {
        for (int row = cell.pos.y + 1; row <= gridSize; ++row) {
            const Cell* above = board_.grid.at({cell.pos.x, row});
            if (above && above->go() && isAnyOf(above->go(), cases)) return isWanted(above->go()->name());
        }
        return false;
    }

    float worthOfHit(const Cell& cell) const {
        float worth = cell.addOns().empty() ? 0 : worthOf(*cell.addOns().back());
        if (cell.isBlocked() || cell.isEmpty() || !feelsStrikes(cell)) return worth;
        if (wantsCases_ && liesUnderCase(cell)) worth += underCase;
        return worth + worthOf(*cell.go());
    }

    // Groups of cubes.

    float worthOfPopping(const Pieces& cubes) const {
        CellMarks struck;
        for (const StateChanging* cube : cubes) {
            struck.set(cube->node().index());
            for (const Cell* next : cube->node().neighbours()) {
                if (next && answersPop(*next, *cube->type)) struck.set(next->index());
            }
        }
        return worthOfHits([&struck](const Cell& cell) { return struck.test(cell.index()); });
    }

    float worthOfNewBonus(const Cell& tapped, const Pieces& /*cubes*/) const {
        const auto state = static_cast<std::size_t>(tapped.goAs<Basic>()->state());
        if (state == 0 || board_.tasks.moves() <= 1) return 0;
        const bool joinsAnother = !tapped.getNearby([](const GameObject& next) { return next.is_a("bonus"); }).empty();
        return bonusInHand[state] + (joinsAnother ? combinationInHand : 0);
    }

    // Bonuses.

    template <class Area>
    float worthOfHits(Area isStruck) const {
        float worth = 0;
        for (const Cell* cell : board_.grid.cells()) {
            if (isStruck(*cell)) worth += hitWorth_[cell->index()];
        }
        return worth;
    }

    float worthOfFiring(const Cell& tapped, const Pieces& group) const {
        std::vector<const Bonus*> bonuses;
        for (const StateChanging* member : group) bonuses.push_back(static_cast<const Bonus*>(member));
        std::stable_sort(bonuses.begin(), bonuses.end(), [](auto* a, auto* b) { return a->getType() > b->getType(); });

        const Bonus& first = *bonuses[0];
        const float worth =
            bonuses.size() > 1 ? worthOfCombination(tapped.pos, first, bonuses[1]->getType()) : worthOfSingle(first);
        const bool keepsBonuses = board_.tasks.moves() > endgameMoves;
        return worth - (keepsBonuses ? bonusInHand[static_cast<int>(first.getType())] / 2 : 0);
    }

    float worthOfSingle(const Bonus& bonus) const {
        return worthOfHits([&bonus, line = dynamic_cast<const Line*>(&bonus)](const Cell& cell) {
            const GridPos step = cell.pos - bonus.node().pos;
            if (line) return (line->dir() == Direction::horizontal ? step.y : step.x) == 0;
            if (bonus.getType() == BonusType::bomb) return std::abs(step.x) <= 1 && std::abs(step.y) <= 1;
            return cell.go_is_a("basic") && cell.go()->type == bonus.type;
        });
    }

    float worthOfCombination(GridPos centre, const Bonus& first, BonusType second) const {
        return worthOfHits([&](const Cell& cell) {
            const int columns = std::abs(cell.pos.x - centre.x);
            const int rows = std::abs(cell.pos.y - centre.y);
            if (first.getType() == BonusType::fan) return true;  // Near enough, with any partner.
            if (second == BonusType::bomb) return std::max(columns, rows) <= 3;
            return std::min(columns, rows) <= (first.getType() == BonusType::bomb ? 1 : 0);
        });
    }

    Board& board_;
    std::set<int> cloudColors_ = colorsOfClouds(board_);
    bool wantsCases_ = isWanted("case") || isWanted("smallCase");
    std::array<float, gridSize * gridSize> hitWorth_{};
};

}  // namespace

std::vector<Move> judgeMoves(Board& board) {
    return Judge{board}.moves();
}

}  // namespace tilepop::bot
