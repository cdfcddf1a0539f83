#pragma once

#include "data/gameConfig.hpp"
#include "data/storage.hpp"
#include "umbo/store.hpp"

namespace tilepop {

class Data;

/// Sells the packs of the "config" document. A pack is credited at once; its order waits in a saved queue until the
/// game server has answered it. The counter is 1 while an order is on its way.
class Purchase final : public umbo::CountedGate {
public:
    /// Hears what was credited, or nothing when nothing was bought.
    using OnBought = std::function<void(const std::optional<RewardMap>& value)>;
    /// Returns true to stop.
    using PackVisitor = std::function<bool(const std::string& fullPackId, PackRecord& pack)>;

    /// Reads the save file, and from then on follows the hub's start, documents and exchanges.
    Purchase(Data& data, umbo::Store& store, umbo::Device& device, umbo::Log& log);

    Storage& storage() { return storage_; }
    void load();
    void save();
    void reset();

    /// With the store's prices, once it has told them; empty before the start.
    const Packs& packs() const { return packs_; }
    /// Asks the server for its offers; an error is not passed on.
    void packs(const Owner& owner, umbo::OnReply done);
    void eachItem(const PackVisitor& visit);

    /// Takes the packs of a "config" document of another version than the last, and loads their prices.
    void refresh(const ConfigRecord& record);

    /// The pack is credited even when `owner` is gone by then.
    void buy(const std::string& group, const std::string& id, const Owner& owner, OnBought done);

    /// The orders that the server has not answered, oldest first, each with the player that bought it.
    const std::vector<umbo::Store::Order>& q() const { return q_; }
    /// Sends those of the player that the game is logged in as one after another, unless that is under way. Another
    /// player's wait for his login.
    void sync();

private:
    void toLocal(const std::map<std::string, std::string>& prices);
    bool isDelivered(const umbo::Store::Order& order) const;
    void deliver(const umbo::Store::Order& order, const RewardMap& value);
    bool deliverUnclaimed(const umbo::Store::Unclaimed& sale);
    /// From `position` on, the place of the first order that may be sent now, or the end.
    std::size_t nextOwn(std::size_t position) const;
    void send(std::size_t position, const std::optional<std::string>& fraud);
    void onAnswer(const umbo::Reply& reply, std::size_t position, std::optional<std::string> fraud);

    Data& data_;
    umbo::Store& store_;
    umbo::Device& device_;
    umbo::Logger log_;
    Storage storage_;

    Packs packs_;
    std::optional<std::int64_t> v_;
    std::vector<umbo::Store::Order> q_;
    std::vector<umbo::Value> delivered_;  // The latest `oid`s, since a store may report a sale twice.
};

}  // namespace tilepop
