/*
 * Keeps a tournament's entry and turns it into the icon's label, either a countdown or a status
 * word. Both `setData` overloads end in `tick`, which also runs from the one-second clock, so new
 * data shows at once.
 */
#include "scenes/tour/tourButton.hpp"

#include "core/shell.hpp"

namespace tilepop {
namespace {

// With an open entry that closes at 100 and finishes at 200, the result is open at 100, closed at
// 101 and finished at 201. A missing time never passes.
TourStatus statusAt(const TourEntry& entry, EpochSeconds now) {
    const auto passed = [now](std::optional<EpochSeconds> time) { return time && *time < now; };
    if (entry.status == TourStatus::finished || passed(entry.finish)) return TourStatus::finished;
    return passed(entry.close) ? TourStatus::closed : entry.status;
}

}  // namespace

const char* statusWord(TourStatus status) {
    switch (status) {
        case TourStatus::open: return "open";
        case TourStatus::closed: return "closed";
        case TourStatus::finished: return "finished";
        case TourStatus::expired: return "expired";
        case TourStatus::unknown: break;
    }
    return "unknown";
}

TourButton::TourButton(Shell& shell, const EventIconOptions& options) : EventIcon{shell, options}, hub_{shell.data} {
    tick1s = [this](EpochSeconds now) {
        tick(now);
        return false;
    };
}

void TourButton::setData(const TourEntry& entry) {
    data_ = entry;
    tick(hub_.now());
}

void TourButton::setData(const TourBoard& board) {
    TourEntry entry = data_.value_or(TourEntry{.type = board.type});
    entry.status = board.status;
    entry.close = board.close;
    entry.finish = board.finish;
    setData(entry);
}

void TourButton::tick(EpochSeconds now) {
    if (!data_) return;
    data_->status = statusAt(*data_, now);
    // The closing time wins over the finish. An open entry with neither shows its status word, and
    // an unknown status leaves the label as it was.
    const auto end = data_->close ? data_->close : data_->finish;
    if (data_->status == TourStatus::open && end) return setTime(dt2hmmss(*end, now).value_or(""));
    if (data_->status != TourStatus::unknown) setStatus(statusWord(data_->status));
}

}  // namespace tilepop
