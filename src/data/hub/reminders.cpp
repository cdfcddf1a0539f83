// The notifications that call the player back.

#include "data/data.hpp"

namespace tilepop {
namespace {

// The 64-bit-style start value makes the product an EpochSeconds throughout.
constexpr EpochSeconds day = EpochSeconds{24} * 60 * 60;

}  // namespace

bool Data::notifications() const {
    // Counts as on until the player has stored a choice.
    return local_.value(ulocal::notifications_active.name).flag().value_or(true);
}

void Data::notifications(bool on) {
    local_.set(ulocal::notifications_active.name, on);
    local_.save();
}

void Data::notification(const std::string& id, EpochSeconds time, const std::string& alert) {
    services_.notifications.set(id, time, {{"alert", alert}});
}

void Data::notification(const std::string& id) {
    services_.notifications.remove(id);
}

void Data::remindOfHearts(const HeartsRecord& record) {
    if (const auto full = record.fullAt()) {
        notification("hearts", *full, services_.localize("note.hearts.full"));
    } else {
        // Nothing to wait for, so a reminder set earlier is taken back.
        notification("hearts");
    }
}

void Data::remindToReturn(AppEvent event) {
    // When switched off, all are cleared and none is set, and the event is not handed on.
    if (!notifications()) return services_.notifications.clear();

    // Counted from this event: 259,200 seconds ahead here, 604,800 for the next one.
    notification("3d", now() + 3 * day, services_.localize("note.3d"));
    notification("7d", now() + 7 * day, services_.localize("note.7d"));
    services_.notifications.handle(event, cfg_.notifications);
}

}  // namespace tilepop
