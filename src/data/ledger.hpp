#pragma once

#include "data/game.hpp"
#include "data/goods.hpp"

namespace tilepop {

class Data;

/// What a kill or a quit must not lose: a decided level until the home page has turned it into progress, goods
/// that were drawn or granted until they have landed in their counters, and a purchase from its price to its goods. The
/// windows and flights show them as before, at their own pace; the ledger only makes sure that each of their effects
/// happens, once.
///
/// It is written to the local record before the first effect. Each effect is saved together with the note that it
/// happened, in the same file: the local record for the level's accounts, the star box, hearts and boosters, and
/// marks in the player's data for the level's win streak and the goods kept there. A purchase's price is taken from
/// the player's data with its mark: from that save on its goods are owed, or its price where a screen was to take
/// them. So a kill between any two saves leaves files from which `settle` does exactly what is left.
class Ledger {
public:
    /// A won (stars above 0) or lost level.
    struct Result {
        LevelRecord level;
        int score = 0;
        int stars = 0;
        Amounts stats;
    };

    explicit Ledger(Data& data) : data_{data} {}

    // A level, in the order in which the game turns its result into progress.

    /// The level is decided. An older result that is still open is settled first. Returns what `revise` takes.
    int decide(const Result& result);
    /// The final score and stars, once the bonus time has added to them.
    void revise(int decision, const Result& result);
    /// Reports the level (statistics, the heart of a win, the server) and, for a loss, closes it.
    void finish(const Result& result);
    /// The stars of the win reach the star box.
    void fillStarBox(int stars);
    /// The stored level moves on after a win.
    void advance(const LevelRecord& won);
    /// The win streak grows by one, or with `grows` false stays, and the level is done.
    void stepPowerBar(bool grows);

    // Goods.

    /// Keeps goods, booster ids or "gold", "heart" and "chest" (whose amount is the chest's id), until they are paid.
    /// Goods drawn from a chest that another entry owes pay that chest in the same save. Saves.
    Owed owe(const Amounts& goods, Owed chest = {});
    /// Owes the goods of a store's sale and notes the sale's id in the same save, so that a store that reports it
    /// again after a kill does not bring them twice.
    Owed sell(const Amounts& goods, const std::string& sale);
    /// Whether a sale of that id was noted lately.
    bool sold(const std::string& sale) const;
    /// Credits one kind of an entry, once, and saves; the entry is gone with its last kind. Goods that no entry owes
    /// are credited as they stand.
    void pay(Owed owed, const std::string& kind, int amount);
    /// Credits at once whatever an entry still holds: for goods that nobody is there to show.
    void payAll(Owed owed);
    /// What an entry still holds.
    Amounts owing(Owed owed) const;
    /// At a login as `player`: goods owed to another player wait, credited to nobody, until that one logs in again;
    /// returns them. Goods belong to the player that the files were logged in as when they were owed.
    std::vector<Amounts> keepOtherPlayers(const std::string& player);

    // Purchases: the price, gold above all, and the goods are one step.

    /// Takes the price and credits the goods, boosters or "heart", and saves; or takes nothing.
    Payment buy(const PriceMap& price, const Amounts& goods);
    /// Takes the price of goods that only a screen can hand over, and later, such as a team that the server makes, and
    /// saves. The purchase stays open in `Payment::owed` until it is `delivered` or refunded, and `settle` refunds one
    /// that is still open, unless a kept request waits for the server to decide it (`Data::qapiPurchase`).
    Payment charge(const PriceMap& price);
    void delivered(Owed purchase);
    /// Gives the price back.
    void refund(Owed purchase);

    /// Does at once whatever is left: at start, once the texts are loaded.
    void settle();
    /// The same before the game ends. The screens may still play on: a level's steps after it change nothing, and a
    /// flight of goods that it has credited credits nothing when it lands.
    void seal();

private:
    enum class Step { finish, stars, advance, power };

    umbo::Value record() const;
    void store(const umbo::Params& members);
    std::optional<Result> open() const;
    bool done(Step step) const;
    void markDone(Step step);
    void close();
    int nextId();

    void finishLevel(const Result& result, std::optional<bool> online);
    void settleLevel();
    void settleGoods(const std::string& id);
    Owed oweFrom(const Amounts& goods, const std::string& opened);
    void payOne(const std::string& id, const std::string& kind, int amount);
    /// Whether an entry of goods is owed to the player that the files are logged in as, or to whoever logs in first.
    bool owedHere(const std::string& id) const;
    bool keptLocally(const std::string& kind) const;

    Payment open(const PriceMap& price, const Amounts& goods);
    void take(const PriceMap& price, int factor);
    void settlePurchase(const std::string& id);
    void closePurchase(const std::string& id, bool credit);
    void refundPurchase(const std::string& id);
    void dropPurchase(const std::string& id);

    void prune();

    Data& data_;
    bool sealed_ = false;
};

}  // namespace tilepop
