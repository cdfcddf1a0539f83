#pragma once

#include "data/goods.hpp"
#include "engine/time.hpp"
#include "umbo/events.hpp"
#include "umbo/log.hpp"

namespace tilepop {

class Data;

enum class TourStatus { unknown, open, closed, finished, expired };

struct TourEntry {
    std::string cid;  ///< A new id is a new edition.
    std::string type;
    TourStatus status = TourStatus::unknown;
    std::optional<EpochSeconds> close;  ///< When it stops taking results.
    std::optional<EpochSeconds> finish;
    bool me = false;             ///< The player takes part.
    std::optional<double> rank;  ///< Present while the player is ranked.
    std::optional<int> n;        ///< The player's place.
};

/// The player's tournaments.
struct TourPing {
    std::optional<std::string> error;
    std::optional<EpochSeconds> next;       ///< When to ask again.
    std::map<std::string, TourEntry> list;  ///< By type.
};

struct TourBoard {
    struct Row {
        std::string uid;
        std::optional<std::string> name;
        std::optional<std::string> team;
        std::optional<std::string> tname;
        umbo::Value icon;  ///< The emblem of the row's team.
        int value = 0;
        int n = 0;
        RewardMap prize;
    };

    std::optional<std::string> error;
    TourStatus status = TourStatus::unknown;
    std::string type;
    std::string value;  ///< The kind of thing that is collected.
    std::optional<EpochSeconds> close;
    std::optional<EpochSeconds> finish;
    std::optional<EpochSeconds> next;  ///< When an open board asks again.
    std::optional<std::string> uid;    ///< The player's own.
    std::optional<std::string> fix;    ///< The token with which the player may still claim a prize.
    std::vector<Row> list;
};

struct TourPrize {
    std::optional<std::string> error;
    std::string status;  ///< "ok" when it is granted.
    RewardMap reward;    ///< The caller credits it, through the ledger's entry.
    Owed owed;
};

/// The client of the server's tournaments. Without a login every call answers at once with the error "connect".
/// A good answer is also fired under the name of its call: `listen<TourPrize>("fix", ...)`.
class Challenge final : public umbo::CountedGate {
public:
    template <class Record>
    using Done = std::function<void(const Record&)>;

    Challenge(Data& data, umbo::Log& log) : data_{data}, log_{log.px("data.challenge")} {}

    void ping(const Owner& owner, Done<TourPing> done);
    /// The board of a running tournament.
    void list(const std::string& type, const Owner& owner, Done<TourBoard> done);
    /// The board of a finished one.
    void fin(const std::string& type, const Owner& owner, Done<TourBoard> done);
    /// Claims a prize, through the queue. The prize is owed in the ledger from the answer on, and credited at once
    /// when the caller is gone.
    void fix(const std::string& token, const Owner& owner, Done<TourPrize> done);
    /// Reports the statistics of a level, through the queue; it leaves with the next login, after a restart too.
    void inc(const Amounts& stats, const Owner& owner, umbo::OnReply done = {});
    /// The server keeps all of a tournament, so there is nothing to exchange.
    void sync() {}

private:
    enum class Route { direct, kept };

    void send(Route route, const std::string& method, const umbo::Params& params, const umbo::OnReply& done);

    template <class Record>
    umbo::OnReply announcing(std::string event, Record (*read)(const umbo::Reply&), const Owner& owner,
                             Done<Record> done);

    Data& data_;
    umbo::Logger log_;
};

}  // namespace tilepop
