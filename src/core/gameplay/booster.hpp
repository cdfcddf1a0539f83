#pragma once

#include "engine/display/group.hpp"

namespace tilepop {

class Board;
class BoosterRow;
class Cell;
class Label;
class Shell;
class SkeletonObject;
struct BoosterKind;

/// The button of a booster. With stock, a press starts aiming: the board is lifted over a dim, and the next tap on a
/// piece spends one there. Without stock it offers a pack.
class Booster final : public Group {
public:
    /// For an id that is no booster it draws nothing and does nothing.
    Booster(Shell& shell, BoosterRow& row, std::string id, Vec2 place);

    void updateCount();
    void setPos(Vec2 place) { position(place); }
    void setBoosterMode(bool on);
    void destroy();

private:
    void drawButton();
    void drawMarker();

    void onPress();
    void offerPack();
    void showHint(const Board& board);
    void startTargeting(Board& board);
    void stopTargeting();
    bool spendOn(Cell& cell);

    Shell& shell_;
    BoosterRow& row_;
    std::string name_;
    const BoosterKind* kind_;

    Handle<SkeletonObject> animation_;
    Group* markerGroup_ = nullptr;
    Node* textMarker_ = nullptr;
    Node* plusMarker_ = nullptr;
    Label* countText_ = nullptr;

    bool pressed_ = false;
    Handle<Node> window_;
    Handle<Node> over_;
};

/// The booster buttons of a level, and the board that they act on.
class BoosterRow {
public:
    void setBoosterInstances(std::vector<Handle<Booster>> buttons) { boosterInstances_ = std::move(buttons); }
    void setBoard(Board& board);
    /// Null between levels.
    Board* board() const;

    /// Every button reads its stock again.
    void updateAll() const;
    void stopTargeting() const;
    void destroyAll();

private:
    std::vector<Handle<Booster>> boosterInstances_;
    Handle<Board> board_;
};

}  // namespace tilepop
