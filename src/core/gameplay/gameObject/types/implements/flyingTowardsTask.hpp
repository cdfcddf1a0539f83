#pragma once

#include "core/gameplay/terms.hpp"
#include "engine/time.hpp"

namespace tilepop {

class Board;
class Task;

/// The flights of counted pieces to their goals. Pieces that are counted together arrive one after another, the faster
/// the more of them there are.
class TaskFlying {
public:
    explicit TaskFlying(Board& board) : board_{board} {}

    /// Queues a flight behind those under way, and tells how long it has to wait.
    Millis stagger(Millis deployDelayTime);

    /// The usual flight: a dip, then a swoop into the icon. A copy of the icon starts from `from`.
    void fly(Task& task, const Cell& from, Millis wait, const FlightOptions& options);

private:
    Board& board_;
    Millis lastDeployFinishedTime_{};
    int deployed_ = 0;
};

}  // namespace tilepop
