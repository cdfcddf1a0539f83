#pragma once

#include "data/gameConfig.hpp"
#include "umbo/events.hpp"
#include "umbo/log.hpp"

namespace tilepop {

class Data;

/// The player's boosters, "b1" to "b10". The server is told the changes only, and answers with the counts.
class Powerups final : public umbo::CountedGate {
public:
    Powerups(Data& data, umbo::Log& log) : data_{data}, log_{log.px("data.powerups")} {}

    /// The saved record: `values` and `delta`.
    umbo::Value storage() const;
    void storage(const umbo::Value& record);

    const std::optional<std::map<std::string, PowerupRecord>>& config() const;
    /// Nothing for an id that is not configured.
    std::optional<PowerupRecord> config(const std::string& id) const;

    int get(const std::string& id) const;
    /// The stock of every booster.
    Amounts values() const;
    /// The stock of the group "start" or "game".
    Amounts values(std::string_view target) const;
    /// The stock of the boosters that `keys` names.
    Amounts snapshot(const Amounts& keys) const;
    /// The changes that the server has not confirmed.
    Amounts delta() const;

    /// These two leave saving to the caller.
    void inc(const Amounts& amounts, int factor = 1);
    void reward(const Amounts& amounts) { inc(amounts); }

    Payment canUse(const Amounts& amounts) const;
    /// Takes all of them or none, and saves.
    Payment use(const Amounts& amounts);
    /// Pays for one batch, credits it and saves. An id that is not configured is itself what is lacking.
    Payment buy(const std::string& id);

    /// Moves the boosters among a reward's items to its `powerups`; false when no boosters are configured.
    bool extract(RewardMap& reward) const;

    /// Takes the server's counts; what changed after `committed` stays unsent.
    void apply(const Amounts& confirmed, const Amounts& committed);
    /// `done` follows a good answer, or comes at once while an exchange is under way.
    void sync(Callback done = {});
    /// Syncs when anything changed.
    void commit(Callback done = {});
    void save() const;
    /// Forgets the request in flight and the changes that it sends; the caller saves.
    void drop();

private:
    void store(const Amounts& values, const Amounts& delta);

    Data& data_;
    umbo::Logger log_;
};

}  // namespace tilepop
