#pragma once

#include "data/achieveItem.hpp"
#include "umbo/events.hpp"
#include "umbo/log.hpp"

namespace tilepop {

class Data;

/// Tiered goals on the statistics of play. The server keeps the counts; the statistics not yet sent are laid over its
/// last word, so progress shows at once and offline.
class Achieves final : public umbo::CountedGate {
public:
    /// Also the event that it fires.
    struct Progress {
        std::map<std::string, AchieveItem> items;
        int claims = 0;  ///< How many tiers can be claimed.
    };

    struct Claimed {
        std::optional<std::string> error;  ///< "connect" without a login, else the server's error or status.
        RewardMap reward;                  ///< The caller credits it, through the ledger's entry.
        Owed owed;
        std::optional<AchieveItem> item;
    };

    /// Returning true keeps the progress event from following a successful claim.
    using OnClaimed = std::function<bool(const Claimed&)>;

    Achieves(Data& data, umbo::Log& log);

    /// The reward of a tier, from 1: each kind of the recipe is a number, or a list of numbers by tier.
    static RewardMap reward(JsonView recipe, int tier);

    /// The saved record: `stats` and `list`.
    umbo::Value storage() const;
    void storage(const umbo::Value& record);
    /// The definitions, by id.
    JsonDocument config() const;

    /// Nothing when no achievements are configured.
    std::optional<Progress> progress();
    std::optional<Progress> fireProgress();

    /// Adds the statistics of a level.
    void inc(const Amounts& stats);
    /// Takes out statistics that the server has confirmed.
    void uninc(const Amounts& stats);
    /// The statistics not yet sent.
    Amounts dirty() const;

    /// `done` gets the answer, or an empty one at once while a sync is under way.
    void sync(const umbo::OnReply& done = {});
    /// Syncs when there is anything to send.
    void commit(const umbo::OnReply& done = {});
    /// Forgets the request in flight and the statistics that it sends; the caller saves.
    void drop();

    /// Sends the statistics first, or waits for those under way. Answers exactly once.
    void claim(const std::string& id, int tier, const Owner& owner, OnClaimed done);

private:
    struct PendingClaim {
        std::string id;
        int tier;
        Watch owner;
        OnClaimed done;
        bool committed = false;

        bool answer(const Claimed& result) const { return owner.alive() && done && done(result); }
    };

    umbo::Value stored(std::string_view field) const { return storage()[field]; }
    void store(const std::string& field, const umbo::Value& value);
    void advance(PendingClaim claim);
    void releaseClaims(const std::optional<std::string>& error);
    void receiveClaim(const PendingClaim& claim, const umbo::Reply& reply, Owed owed);

    Data& data_;
    umbo::Logger log_;
    bool syncing_ = false;
    std::vector<PendingClaim> waiting_;
};

}  // namespace tilepop
