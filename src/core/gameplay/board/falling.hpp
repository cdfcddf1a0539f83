#pragma once

#include "engine/lifetime.hpp"
#include "engine/time.hpp"

#include <optional>
#include <vector>

namespace tilepop {

class Board;
class Collapsible;
struct FrameEvent;

/// The pieces that are in the air. It moves them in every frame, and holds the board's waiting counter for each.
class Falling {
public:
    /// New pieces start this many rows up, plus their delay.
    static constexpr int spawnRow = 12;

    explicit Falling(Board& board);

    /// The piece sets off after `delay` rows' worth of waiting.
    void add(Collapsible& piece, float delay);
    /// Hears of a piece that is about to drop in, so that those of the next collapse can queue above it. The first is
    /// tracked until all have landed, unless another starts far higher.
    void track(Collapsible& piece, float delay);

    int numCollapsing() const { return static_cast<int>(falls_.size()); }
    /// How many rows the tracked piece still stands above the spawn row.
    float getLastFallingDn() const;

private:
    struct Entry {
        Handle<Collapsible> piece;
        Millis startTime;
    };

    void listener(const FrameEvent& frame);
    void finish(std::size_t index);

    Board& board_;
    std::vector<Entry> falls_;
    std::optional<Handle<Collapsible>> tracked_;
};

}  // namespace tilepop
