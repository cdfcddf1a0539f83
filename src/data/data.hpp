#pragma once

#include "data/achieves.hpp"
#include "data/boxes.hpp"
#include "data/challenge.hpp"
#include "data/connect.hpp"
#include "data/dataEvents.hpp"
#include "data/game.hpp"
#include "data/keys.hpp"
#include "data/ledger.hpp"
#include "data/names.hpp"
#include "data/powerups.hpp"
#include "umbo/notifications.hpp"

#include <deque>

namespace tilepop {

struct DataServices {
    Engine& engine;
    umbo::Log& log;
    umbo::Device& device;
    umbo::Fb& fb;
    umbo::Notifications& notifications;
    /// The text of a key in the player's language.
    std::function<std::string(const std::string& key)> localize;
};

struct DataSettings {
    umbo::ServerSettings srv;
    umbo::FbSettings fb;
    std::string configDir = "streamingAssets/";
};

/// Whether the player wants to log in to the social network; `automatic` only with an account already linked to it.
enum class FbWish { never, automatic, always };

struct Friend {
    std::string n;  ///< Name.
    std::string p;  ///< The address of the picture.
};

/// The hub of everything that the game remembers, and its one line to the server. All of it works offline; what the
/// server must know is sent after the next login. Its jobs are the files of hub/.
///
/// Besides the events below, its gate fires every `ConfigRecord` under its id after a refresh, every `Reply` under
/// "srv:<method>", the `HeartsRecord`, `Server::Active`, `Connection::FbConnected` and `Server::Collision`, whose
/// handler asks the player. Firing `BlockedEvent` on it sends the global event.
class Data final : public umbo::CountedGate {
public:
    /// The player's data was exchanged with the server, or announced by `fireAll`.
    struct Updated {};
    /// A login was made or dropped.
    struct Connected {
        bool connected;
    };
    struct Started {};
    /// A full exchange has begun.
    struct Sync {};
    /// The turn of the store's orders in a full exchange.
    struct SyncOrders {};
    /// The number of hearts, with every announcement; also fired on the player's data.
    struct Heart {
        int v;
    };

    using Documents = std::map<std::string, ConfigRecord>;
    using Friends = std::map<std::string, Friend>;

    /// Reads the save files; nothing is sent before `start`.
    Data(DataServices services, const DataSettings& settings);

    // The saved records. Their keys are in "data/keys.hpp".

    Storage& data() { return data_; }
    Storage& misc() { return local_; }
    const Storage& misc() const { return local_; }
    int get(const StorageKey<int>& key) const { return data_.get(key); }
    void set(const StorageKey<int>& key, int value) { data_.set(key, value); }
    int inc(const StorageKey<int>& key, int change) { return data_.inc(key, change); }
    int max(const StorageKey<int>& key, int least) { return data_.max(key, least); }

    void load();
    void save() const;
    /// Forgets the records and the server's documents, in memory.
    void reset();
    /// Announces everything, so that a new display can show it.
    void fireAll();
    EpochSeconds now() const;

    // The player.

    /// Nothing until the first login ever.
    std::optional<std::string> uid() const { return local_.find(ulocal::uid); }
    /// The next level to play.
    LevelRecord level() const { return level(get(udata::level)); }
    LevelRecord level(int number) const { return game.level(number); }

    int hero() const { return get(udata::hero); }
    void hero(int id);
    /// The heroes that this build shows; a hero's id is its place here, from 1.
    std::vector<HeroRecord> Heroes() const;
    std::optional<HeroRecord> Hero(std::optional<int> id = std::nullopt) const;

    // Hearts, rewards and prices.

    /// Refills from the wall clock first.
    HeartsRecord hearts();
    /// Adds or takes hearts. While logged in, the change is announced only when the server has answered.
    HeartsRecord hearts(int change);
    void heartsUp(const HeartsRecord& record);
    void heartSync();

    /// Credits the goods; the caller saves. A chest is not opened here.
    void reward(RewardMap reward);
    Payment canPay(const PriceMap& price);
    /// Takes the whole price and saves, or takes nothing: for what no save file holds. Goods that one does are bought
    /// through the `Ledger`, which keeps the price and the goods together.
    Payment pay(const PriceMap& price);
    /// The present amounts of the goods that a reward names, hearts aside.
    Goods snapshot(const RewardMap& reward) const;

    // The configuration documents.

    /// The "config" document. A newer one replaces its content, so keep no reference to a part of it.
    const GameConfig& cfg() const { return cfg_; }
    /// "config", "locales", "layouts", "achieves", "fontfix" or "ads"; empty when it is nowhere to be found.
    ConfigRecord config(const std::string& id) const;
    /// Whether `config` answers with a version from the server rather than the packaged one.
    bool configKept(const std::string& id) const;
    /// Asks the server for a newer version of one document.
    void config(const std::string& id, const Owner& owner, std::function<void(const ConfigRecord&)> callback);
    /// The same for several; it answers at once while the server is out of reach.
    void configs(const std::vector<std::string>& ids, const Owner& owner,
                 std::function<void(const Documents&)> callback);
    /// The folder of the packaged documents; a document that was read already stays.
    const std::string& configDir() const { return cfgdir_; }
    void configDir(std::string folder) { cfgdir_ = std::move(folder); }

    // The login.

    void start();
    bool started() const { return started_; }
    /// True when logged in; else, once started, looks for the server.
    bool resume();
    void activate();
    /// Saves and drops the login.
    void deactivate();

    Connection& connection() { return connection_; }
    umbo::Server& srv() { return connection_.srv(); }
    umbo::Fb& fb() { return connection_.fb(); }
    bool active() const { return connection_.active(); }
    bool connected() const { return connection_.connected(); }

    std::optional<FbWish> fbConnect() const;
    void fbConnect(FbWish wish);
    /// Wishes for the social login and starts it. Without a game login, both it and its outcome wait for one.
    void fbConnect(const Owner& owner, const Connection::Outcome& outcome);
    /// Sets the platform's kind of wish, unless the player has refused.
    FbWish fbConnectType(FbWish kind);

    /// The social friends that the server knows, by player id; nothing before they were fetched.
    const std::optional<Friends>& friends() const { return friends_; }
    std::optional<Friend> friendOf(const std::string& id) const;

    NameLookup QNames(const NameOptions& options = {}) { return lookup(playerNames_, options); }
    NameLookup QTNames(const NameOptions& options = {}) { return lookup(teamNames_, options); }

    // Requests: `data.qapi("getLevelRate", {{"loc", 2}, {"level", 7}}, *this, [](const umbo::Reply& reply) {...})`.

    /// Sends at once, and holds the queue while it is in flight.
    void api(const std::string& method, const umbo::Params& params, const Owner& owner, umbo::OnReply callback);
    /// The same with the login's token; without one it answers "disconnected" before it returns. One with an id that
    /// the files may not hold yet waits in the queue until they do.
    void uapi(const std::string& method, umbo::Params params, const Owner& owner, umbo::OnReply callback);
    /// Queues the request. Queued requests leave one at a time and in order, while there is a login; those with an id
    /// only after the saves that hold them have taken, and meanwhile those without one go ahead.
    void qapi(std::string method, umbo::Params params, const Owner& owner, umbo::OnReply callback);
    void qapi(std::string method, umbo::Params params) { qapi(std::move(method), std::move(params), *this, {}); }
    /// The same, and the request is kept in the local record until it is answered, so that it leaves after the next
    /// start if the game was killed first. The caller saves the local record.
    void qapiKept(std::string method, umbo::Params params, const Owner& owner, umbo::OnReply callback);
    void qapiKept(std::string method, umbo::Params params) {
        qapiKept(std::move(method), std::move(params), *this, umbo::OnReply{});
    }
    /// Hears the answer to a claim, and the ledger's entry of what it grants.
    using OnGranted = std::function<void(const umbo::Reply&, Owed)>;
    /// Kept as `qapiKept` keeps it, for a request that claims something that the server grants. What the answer
    /// grants is owed in the ledger in the same save as the request leaves the local record, and the callback gets its
    /// entry to credit; without a caller, after a restart or once the caller is gone, it is credited at once.
    void qapiClaim(std::string method, umbo::Params params, const Owner& owner, OnGranted callback);
    /// Kept as `qapiKept` keeps it, beside the ledger's `purchase` of goods that the server makes: the purchase stays
    /// open until the answer, and in the same save as the request leaves the local record it is delivered when the
    /// answer is "ok", and else refunded. The caller has saved the purchase.
    void qapiPurchase(std::string method, umbo::Params params, Owed purchase, const Owner& owner,
                      umbo::OnReply callback);
    /// Whether a kept request waits for the server's answer to decide the purchase.
    bool awaits(Owed purchase) const;
    /// Sends the head of the queue; false when nothing left it.
    bool qnext();
    /// A new id for a request that changes what the server holds, sent as its "rid". The server applies a request
    /// once however often its id comes, so a repeat must carry the id of the first sending, and the request must be
    /// saved with it before it first leaves. The ids are counted in the local record, which the caller saves.
    std::string requestId();
    /// `params` with a new id, which the local record has saved: for a request with an effect that is not kept, so
    /// that the client's own tries of it count once.
    umbo::Params withId(umbo::Params params);
    /// Whether a request that got this reply goes again as it was: dropped unsent, lost on the way, refused for the
    /// login, or answered for a player that the game no longer is. The server may have applied one that was lost, and
    /// applies nothing of any other error.
    static bool goesAgain(const umbo::Reply& reply);

    /// The exchanges' requests in flight, each kept in its record of the local one as its "flight". While one is there,
    /// it is what its exchange sends, until it is answered.
    std::optional<Flight> flight(const std::string& record) const;
    /// That one, or else a new one with `params` unless they are empty: kept with a new id and saved before it leaves.
    std::optional<Flight> fly(const std::string& record, const umbo::Params& params);
    /// Forgets the request that `reply` answers, while it is in flight and does not go again; true when it did. The
    /// caller merges an answer and saves; after a refusal, what it sent stays pending for a request with a new id.
    bool land(const std::string& record, const Flight& flight, const umbo::Reply& reply);

    // Exchanges with the server. `sync` and `commit` do nothing without a login.

    /// Exchanges everything.
    void sync();
    /// Sends what has changed.
    void commit();
    void syncData();
    void commitData();
    void commitName();
    void syncConfigs();
    /// The request that sets `name`, with the id that the local record keeps for it until the server has answered, so
    /// that a login after a kill sends the same request again. The caller saves the local record.
    umbo::Params nameRequest(const std::string& name);
    /// The server's last answer to "status".
    umbo::Value status() const { return local_.value("status"); }

    /// For the developer tools.
    void resetLevel();
    void resetAchieves() { devReset("ach"); }

    // Reminders.

    bool notifications() const;
    void notifications(bool on);
    void notification(const std::string& id, EpochSeconds time, const std::string& alert);
    /// Removes it.
    void notification(const std::string& id);

    // The records of the economy.

    StarBox starBox;
    TimeBox timeBox;
    Achieves achieves;
    Powerups powerups;
    Game game;
    Challenge challenge;
    Chest chest;
    Ledger ledger;

private:
    struct Request {
        std::string method;
        umbo::Params params;
        umbo::OnReply callback;
        std::string kept;                ///< Its key in the outbox, for a kept request.
        std::optional<std::string> uid;  ///< The player that it was made for.
    };

    void relayToGlobalEvents();
    void queue(std::string method, umbo::Params params, std::string kept, umbo::OnReply callback);
    /// Gives `params` a new id and keeps the request in the outbox with `kept` beside it, saved; returns its key.
    std::string keepInOutbox(const std::string& method, umbo::Params& params, umbo::Params kept);
    void queueKept(const std::string& key, const std::string& method, const umbo::Params& params, const Owner& owner,
                   OnGranted callback);
    /// Delivers or refunds the purchase that waited for the reply to a kept request; true when it refunded it.
    bool decidePurchase(Owed purchase, const umbo::Reply& reply);
    /// Queues the kept requests that are not queued: those of a killed game, or of a login that failed them.
    void queueOutbox();
    /// Whether the last saves of the records that hold the requests and their ids took, as they must have before a
    /// request with an id leaves.
    bool filed() const;
    /// Sends what waited for the files once a save of the records takes, trying them now and then meanwhile.
    void awaitFiles();
    /// Keeps what was made for a player other than the one now logged in until that one logs in again, neither sent as
    /// this one nor credited to him: kept requests, the exchanges in flight with the changes that they send and the
    /// changes that no request carried yet, which become kept requests of his, and the goods that the ledger owes him.
    /// What is queued for him is dropped. They wait in the files for as long as he stays away from this device.
    void keepOtherPlayers(const std::string& player);
    void keepName(umbo::Params& outbox, const std::string& last);
    /// Keeps the changes that the former player made and no request carried yet as requests of his, each with an id of
    /// its own, and drops them from the records.
    void keepUnsent(const std::string& former);
    /// A key of the outbox that neither it nor the queue holds.
    std::string freeKey(const umbo::Params& outbox) const;
    NameLookup lookup(NameDirectory& directory, const NameOptions& options);

    void watchConnection();
    void onLogin(bool loggedIn);
    void keepProfile(const umbo::Session& session);
    void onAppEvent(AppEvent event);
    bool wantsFbLogin(bool linked) const;
    void storeFbWish(FbWish wish);
    void fetchFriends();
    void matchFriends(const Friends& bySocialId);

    void devReset(const std::string& what);

    std::optional<ConfigRecord> packaged(const std::string& id) const;
    void keepDocuments(const umbo::Params& answers);

    HeartsRecord storedHearts() const;
    void storeHearts(const HeartsRecord& record);
    bool settleHearts(std::optional<int> change);
    void takeServerHearts(const umbo::Reply& reply, int sentDelta);
    /// Takes the change that the request in flight sends off the hearts, and forgets the request.
    void dropHearts(const Flight& flight);

    void remindOfHearts(const HeartsRecord& record);
    void remindToReturn(AppEvent event);

    DataServices services_;
    umbo::Logger log_;
    Storage config_;
    Storage data_;
    Storage local_;
    Connection connection_;

    std::string cfgdir_;
    mutable Documents documents_;  // Those read so far, stored or packaged.
    GameConfig cfg_;

    std::deque<Request> queue_;
    std::set<std::string> kept_;  // The keys of the kept requests that are queued.
    bool awaitingFiles_ = false;
    bool filesFailed_ = false;  // The records did not take the last try.
    bool dataSync_ = false;
    bool heartsSync_ = false;
    bool started_ = false;
    bool fbFailed_ = false;
    bool idsBased_ = false;                // Whether this start has drawn its own part of the request ids.
    std::optional<std::string> nameSent_;  // A new name on its way to the server.

    std::optional<Friends> friends_;
    NameDirectory playerNames_{"getNames", "menu.player"};
    NameDirectory teamNames_{"teamNames", "menu.team"};
};

}  // namespace tilepop
