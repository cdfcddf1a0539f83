// What the hub exchanges with the server, and in which order.

#include "data/data.hpp"

namespace tilepop {

using umbo::Reply;

void Data::sync() {
    if (!connected()) return log_.debug("sync:skipped:disconnected");

    syncData();
    qapi("status", {}, *this, [this](const Reply& reply) {
        if (!reply.error()) local_.set("status", reply);
    });
    heartSync();
    fireup(Sync{});

    commitName();
    syncConfigs();
    starBox.sync();
    achieves.sync();
    fireup(SyncOrders{});
    powerups.sync([this] {
        log_.debug("sync:complete -> save all data");
        save();
    });
}

void Data::commit() {
    if (!connected()) return log_.debug("commit:skipped:disconnected");

    commitData();
    commitName();
    achieves.commit();
    powerups.commit([this] {
        log_.debug("commit:complete -> save all data");
        save();
    });
}

void Data::syncData() {
    if (dataSync_) return log_.debug("syncData:skipped:in process");

    dataSync_ = true;
    const bool again = data_.flight().has_value();
    if (!again && !data_.delta().data.empty()) {
        data_.fly(requestId(), uid());
        local_.save();  // Before the request is in a file, so that no later one gets its id.
        data_.save();
    }
    const std::optional<Flight> flight = data_.flight();
    qapi("data", flight ? flight->request() : umbo::Params{}, *this, [this, flight, again](const Reply& reply) {
        dataSync_ = false;
        const bool answered = flight && data_.flight() && data_.flight()->rid == flight->rid && !goesAgain(reply);
        if (reply.error()) {
            // Refused, it applied nothing: what it sent goes in the next request, under a new id.
            if (answered) data_.land({});
            return;
        }
        if (answered) {
            data_.land(reply);
        } else {
            data_.apply(reply, {});
        }
        data_.save();
        fireup(Updated{});
        // What changed while it was to go again follows at once, as it would have gone with it.
        if (answered && again && !data_.delta().data.empty()) syncData();
    });
}

void Data::commitData() {
    if (cnt() > 0) {
        log_.debug("commitData:skipped:in process");
        save();
    } else if (!data_.delta().data.empty()) {
        syncData();
    }
}

void Data::commitName() {
    const auto name = local_.find(ulocal::name);
    const auto known = srv().session() ? srv().session()->name : std::nullopt;
    if (!name || name == known) return local_.set("name_request", umbo::Value{});

    // Until the server has answered, the login's older name must not take the chosen one's place; should the server
    // refuse, the next login tries again.
    nameSent_ = *name;
    const umbo::Params request = nameRequest(*name);
    local_.save();
    qapi("setName", request, *this, [this, sent = *name](const Reply& reply) {
        nameSent_.reset();
        if (!goesAgain(reply) && local_.value("name_request")["name"].text() == sent) {
            local_.set("name_request", umbo::Value{});
        }
        const auto accepted = reply["name"].text();
        if (!reply.error() && accepted && local_.find(ulocal::name) == sent) local_.set(ulocal::name, *accepted);
    });
}

umbo::Params Data::nameRequest(const std::string& name) {
    const umbo::Value kept = local_.value("name_request");
    std::string rid{kept["name"].text() == name ? kept["rid"].text().value_or("") : ""};
    if (rid.empty()) {
        rid = requestId();
        local_.set("name_request", umbo::Params{{"name", name}, {"rid", rid}});
    }
    return {{"name", name}, {"rid", rid}};
}

void Data::resetLevel() {
    set(udata::level, 1);
    devReset("level");
}

void Data::devReset(const std::string& what) {
    qapi("devReset", withId({{what, true}}), *this, [this](const Reply& reply) {
        if (!reply.error()) syncData();
    });
}

}  // namespace tilepop
