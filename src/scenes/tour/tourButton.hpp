#pragma once

#include "core/widgets/eventIcon.hpp"
#include "data/challenge.hpp"

namespace tilepop {

/// As the server spells it.
const char* statusWord(TourStatus status);

/// The icon of a tournament (`btnEvent`): it counts down while play runs, and then says how things stand.
class TourButton : public EventIcon {
public:
    TourButton(Shell& shell, const EventIconOptions& options);

    void setData(const TourEntry& entry);
    /// Takes a board's status and times; what is known of the player's standing stays.
    void setData(const TourBoard& board);
    /// The clock moves its status on.
    const std::optional<TourEntry>& getData() const { return data_; }

private:
    void tick(EpochSeconds now);

    Data& hub_;
    std::optional<TourEntry> data_;
};

}  // namespace tilepop
