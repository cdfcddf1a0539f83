#pragma once

#include "core/gameplay/terms.hpp"
#include "engine/display/group.hpp"
#include "engine/time.hpp"

namespace tilepop {

class Audio;
class Board;
class Gate;
class Kind;
class Random;
class Task;
class Timers;
class Tweens;
class Ui;

/// What pieces and add-ons have in common: each is the display group of its own art, and belongs to a cell and a kind.
/// Its position is an offset from the centre of its cell.
///
/// `Board::make` builds one off the board, so a constructor only draws. What needs the cell goes into `onPlaced`.
class BoardObject : public Group {
public:
    /// The kind's name in the catalogue.
    std::string_view name() const { return name_; }
    /// True for the name of its kind, and of each base and mix-in.
    virtual bool is_a(std::string_view what) const { return what == name_; }

    Board& board() const { return board_; }
    Kind& kind() const { return kind_; }

    /// False until it is first put on a cell.
    bool hasNode() const { return node_ != nullptr; }
    /// Its cell, or the last one it had. For a large piece that is the lower left one.
    Cell& node() const { return *node_; }

    /// The numbers of its layout entry. One from the layout has its cell by now; one that is to drop in has not.
    virtual void setParams(const Params& /*params*/) {}
    /// The whole board has been built. A large piece hears it from each of its cells.
    virtual void onGameStart() {}
    /// A goal has counted it. By default the goal shows its new number and wobbles.
    virtual void taskCallback(Task& task, const FlightOptions& options);

protected:
    BoardObject(Board& board, std::string_view name);

    /// It has been given its first cell.
    virtual void onPlaced() {}
    void rememberNode(Cell& cell) { node_ = &cell; }

    Ui& ui() const;
    Audio& audio() const;
    Timers& timers() const;
    Tweens& tweens() const;
    Gate& gate() const;
    /// For choices that bear on the game.
    Random& random() const;
    /// For those that are only seen.
    Random& decor() const;

    /// Plays particle sets once in the top layer of its cell, where they outlive it.
    void burst(const std::vector<std::string>& sets, Vec2 offset = {}) const;

private:
    friend class Cell;

    Board& board_;
    Kind& kind_;
    std::string_view name_;
    Cell* node_ = nullptr;
};

/// Moves a display object into another group without moving it on the screen.
void moveInPlace(Node& node, Group& group);

}  // namespace tilepop
