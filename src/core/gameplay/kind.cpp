/*
 * Keeps a kind's subscribers and its pending drops. A pending entry exists only while its count is
 * positive, which is what lets isPending() simply look for entries.
 */
#include "core/gameplay/kind.hpp"

#include "engine/random.hpp"

namespace tilepop {
namespace {

constexpr std::string_view anyColorKey = "7";

}  // namespace

void Kind::subscirbe(const Owner& owner, Subscriber subscriber) {
    unsubscribe(owner);
    subscribers_.push_back({&owner, owner.watch(), std::move(subscriber)});
}

void Kind::unsubscribe(const Owner& owner) {
    std::erase_if(subscribers_, [&owner](const Subscription& one) { return one.owner == &owner; });
}

bool Kind::dispatch(GameObject& piece) const {
    bool taken = false;
    // A copy, since a subscriber may leave.
    for (const Subscription& one : std::vector{subscribers_}) {
        // Every subscriber is asked, even after one has taken the piece. The watch is tested just
        // before each call, since an earlier subscriber may have ended this owner's life.
        if (one.watch.alive() && one.subscriber(piece)) taken = true;
    }
    return taken;
}

void Kind::setPendingParamedCount(const std::string& key, int count, Params params) {
    if (count > 0) pending_.try_emplace(key, Pending{count, std::move(params)});
}

void Kind::addPendingParamedCount(std::string_view key, int delta) {
    auto entry = pending_.find(key);
    if (entry == pending_.end()) entry = pending_.find(anyColorKey);
    if (entry == pending_.end()) return;

    entry->second.count += delta;
    if (entry->second.count <= 0) pending_.erase(entry);
}

Params Kind::takePending(Random& random) {
    // The pair is copied because the next call may erase the entry it came from, while its
    // parameters are still to be returned.
    const auto [key, pending] = random.pick(pending_);
    addPendingParamedCount(key, -1);
    return pending.params;
}

}  // namespace tilepop
