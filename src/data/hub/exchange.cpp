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
    const Storage::Commit sent = data_.delta();
    qapi("data", {sent.data.begin(), sent.data.end()}, *this, [this, sent](const Reply& reply) {
        dataSync_ = false;
        if (reply.error()) return;
        data_.apply(reply, sent);
        data_.save();
        fireup(Updated{});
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
    if (!name || name == known) return;

    // Until the server has answered, the login's older name must not take the chosen one's place; should the server
    // refuse, the next login tries again.
    nameSent_ = *name;
    qapi("setName", {{"name", *name}}, *this, [this, sent = *name](const Reply& reply) {
        nameSent_.reset();
        const auto accepted = reply["name"].text();
        if (!reply.error() && accepted && local_.find(ulocal::name) == sent) local_.set(ulocal::name, *accepted);
    });
}

void Data::resetLevel() {
    set(udata::level, 1);
    devReset("level");
}

void Data::devReset(const std::string& what) {
    qapi("devReset", {{what, true}}, *this, [this](const Reply& reply) {
        if (!reply.error()) syncData();
    });
}

}  // namespace tilepop
