#pragma once

#include "core/gameplay/terms.hpp"
#include "engine/display/group.hpp"
#include "engine/time.hpp"

namespace tilepop {

class Basic;
class Board;
class Cloud;
class Image;
class Label;

/// The whirl in the middle of all clouds of one colour. It sucks in every destroyed cube of that colour, and lifts the
/// clouds when its counter has run down.
class CloudGroup final : public Group {
public:
    CloudGroup(Board& board, int color);

    /// The board's group of this colour, made when there is none.
    static CloudGroup& ofColor(Board& board, int color);

    /// The counter is the largest `count` of all that join.
    void insert(Cloud& cloud, int count);
    int color() const { return type_; }
    int count() const { return n_; }

private:
    void checkForMax(int count);
    bool onEventDispatch(const Basic& cube);
    Millis stagger();
    void suckObj(const Basic& cube);
    void dec();
    void enlarge();
    void onFrame(Seconds step);
    void dissolve();

    Board& board_;
    int type_;
    Image& whirl_;
    Label& text_;
    std::vector<Cloud*> clouds_;
    Vec2 positionSum_;
    int n_ = 0;
    float speed_ = 1;  // Degrees a second.
    Millis lastDeployFinishedTime_{};
    bool isDestroyed_ = false;
    Scope catching_;
};

}  // namespace tilepop
