#pragma once

#include "core/gameplay/addon/addOn.hpp"
#include "core/gameplay/board/ending.hpp"
#include "core/gameplay/board/falling.hpp"
#include "core/gameplay/board/gate.hpp"
#include "core/gameplay/board/grid.hpp"
#include "core/gameplay/board/tapModes.hpp"
#include "core/gameplay/board/turnCycle.hpp"
#include "core/gameplay/gameObject/types/implements/flyingTowardsTask.hpp"
#include "core/gameplay/kind.hpp"

#include <typeindex>

namespace tilepop {

class Basic;
class Catalogue;
class SkeletonObject;
class Tasks;

/// Booster id ("b1" a line, "b2" a bomb, "b3" a fan) to how many of them a level starts with.
using StartBonuses = std::map<std::string, int>;

/// What stands around a board and outlasts it.
struct BoardSetting {
    Ui& ui;
    const Catalogue& catalogue;
    Tasks& tasks;
    Group& foreground;
};

/// The playing field of one level, and the `mainGroup` that it is drawn in. `buildBoard` makes one from a layout, and
/// `kill` ends it with everything that lives on it. The work is done by its parts; begin reading at `Gate`.
class Board final : public Group {
public:
    Ui& ui;
    const Catalogue& catalogue;
    Tasks& tasks;
    /// For what it shows over the whole screen, in content coordinates. Whoever removes the board clears this too.
    Group& foreground;

    // The layers, from the bottom. Each cell has a group in each.
    Group& bgGroup;
    Group& G;
    Group& topG;

    Grid grid;
    Gate gate;
    TapModes taps;
    TurnCycle cycle;
    Falling falling;
    TaskFlying taskFlying;
    Ending ending;

    /// The colours that random cubes have.
    std::vector<int> availableColors;
    /// False while a tutorial is shown.
    bool gameStarted = true;
    /// Its height as it was built.
    float initHeight = 0;
    Handle<SkeletonObject> hero;

    explicit Board(const BoardSetting& setting);

    /// Opens the level, a moment from now.
    void start(StartBonuses bonuses = {});

    /// A new piece or add-on that has no cell yet.
    template <std::derived_from<BoardObject> T, class... Arguments>
    T& make(Arguments&&... arguments) {
        return offstage_.add<T>(*this, std::forward<Arguments>(arguments)...);
    }

    /// A new piece in a cell, which must be empty; or a new add-on on it.
    template <std::derived_from<BoardObject> T, class... Arguments>
    T& place(Cell& cell, Arguments&&... arguments) {
        T& object = make<T>(std::forward<Arguments>(arguments)...);
        if constexpr (std::derived_from<T, AddOn>) {
            cell.addAddOn(object);
        } else {
            cell.setGameObject(object);
        }
        return object;
    }

    /// The goal, the pending counts and the subscribers of a kind.
    Kind& kind(std::string_view name);

    /// Whatever else the objects of a kind have in common, made from the board on first use and gone with it. Let the
    /// board own its timers and callbacks.
    template <class T>
    T& shared() {
        std::shared_ptr<void>& state = shared_[typeid(T)];
        if (!state) state = std::make_shared<T>(*this);
        return *static_cast<T*>(state.get());
    }

    /// The cubes that no add-on blocks and no fan has claimed, column by column.
    std::vector<Basic*> basicArr() const;
    int randomColor() const;
    Source newSource() { return Source{++lastSource_}; }

    /// The offset that centres the used cells, before the board is moved down between the bars.
    Vec2 getCenterPosition() const;

    void incStats(const std::string& key, int amount = 1) { stats_[key] += amount; }
    const LevelStats& stats() const { return stats_; }

    void exciteHero() const { playHero("Game_in-loop2-out"); }
    /// The hero plays an animation once, and goes back to watching.
    void playHero(std::string_view animation) const;

private:
    Group& offstage_;
    std::map<std::string, Kind, std::less<>> kinds_;
    std::map<std::type_index, std::shared_ptr<void>> shared_;
    LevelStats stats_;
    int lastSource_ = 0;
};

}  // namespace tilepop
