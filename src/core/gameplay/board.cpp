/*
 * Sets up the layers and parts of a board and answers the lookups that the parts share. `start`
 * waits a moment, lets the turn cycle check the powerups and then sets the starting bonuses.
 * Objects made without a cell begin in a hidden group.
 */
#include "core/gameplay/board.hpp"

#include "core/gameplay/board/startBonuses.hpp"
#include "core/gameplay/gameObject/basic.hpp"
#include "utils/ui.hpp"

namespace tilepop {

Board::Board(const BoardSetting& setting)
    : ui{setting.ui},
      catalogue{setting.catalogue},
      tasks{setting.tasks},
      foreground{setting.foreground},
      bgGroup{add()},
      G{add()},
      topG{add()},
      grid{ui.CC},
      gate{*this},
      cycle{*this},
      falling{*this},
      taskFlying{*this},
      ending{*this},
      offstage_{add()} {
    offstage_.visible = false;
}

void Board::start(StartBonuses bonuses) {
    ui.timers.delay(200ms, *this, [this, bonuses = std::move(bonuses)] {
        cycle.checkBoardPowerups();
        setBonuses(*this, bonuses);
    });
}

Kind& Board::kind(std::string_view name) {
    const auto known = kinds_.find(name);
    // Made on first use. References into the map stay valid as other kinds are added.
    return known != kinds_.end() ? known->second : kinds_[std::string{name}];
}

std::vector<Basic*> Board::basicArr() const {
    std::vector<Basic*> cubes;
    for (const Cell* cell : grid.cellsWhere(holdsFreeCube)) cubes.push_back(cell->goAs<Basic>());
    return cubes;
}

int Board::randomColor() const {
    return ui.engine.random.pick(availableColors);
}

Vec2 Board::getCenterPosition() const {
    // With the lowest and highest used cells at y 100 and 500 and the centre at 480, the offset is
    // 480 - 300 = 180.
    return ui.CC - (grid.getNodePosition(grid.lowest()) + grid.getNodePosition(grid.highest())) / 2;
}

void Board::playHero(std::string_view animation) const {
    if (!hero) return;
    hero->setAnimationByName(0, animation, false);
    hero->addAnimationByName(0, "Game_loop1", true);
}

}  // namespace tilepop
