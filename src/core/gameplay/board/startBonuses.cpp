/*
 * Spreads the bonuses over random free cubes and staggers them by a growing `wait`. One hold spans
 * the scheduling and each bonus adds its own, so the collapse follows the last of them, or comes
 * at once if there are none.
 */
#include "core/gameplay/board/startBonuses.hpp"

#include "core/gameplay/gameObject/basic.hpp"
#include "core/gameplay/gameObject/bonus/bonus.hpp"
#include "utils/takeAtRandom.hpp"
#include "utils/ui.hpp"

namespace tilepop {
namespace {

constexpr Millis interval = 400ms;

std::optional<BonusType> bonusOf(std::string_view boosterId) {
    if (boosterId == "b1") return BonusType::line;
    if (boosterId == "b2") return BonusType::bomb;
    if (boosterId == "b3") return BonusType::fan;
    return std::nullopt;
}

void schedule(Cell& cell, BonusType type, Millis wait) {
    cell.board.ui.audio.play("bonus_create", {.delay = 250ms + wait});
    // The third bonus has a `wait` of 800 ms: it sounds after 1050 ms and replaces its cube after
    // 1100 ms.
    cell.board.gate.tempBlockFor(300ms + wait, [&cell, type] {
        cell.remove();
        // The removal may leave the cell occupied; then no bonus is placed.
        if (cell.isEmpty()) placeBonus(cell, type).emit();
    });
}

}  // namespace

void setBonuses(Board& board, const StartBonuses& bonuses) {
    board.gate.incTempBlocking();
    board.gate.isBlocked = true;

    std::vector<Cell*> candidates = board.grid.cellsWhere(holdsFreeCube);
    Millis wait{};
    for (const auto& [boosterId, count] : bonuses) {
        const std::optional<BonusType> type = bonusOf(boosterId);
        // Ids without a type are skipped, and bonuses beyond the number of candidates are dropped.
        for (int placed = 0; type && placed < count && !candidates.empty(); ++placed) {
            schedule(*takeAtRandom(candidates, board.ui.engine.random), *type, wait);
            wait += interval;
        }
    }

    board.gate.decTempBlocking();
}

}  // namespace tilepop
