#pragma once

#include "data/goods.hpp"
#include "monkey/world.hpp"

#include <optional>
#include <set>
#include <vector>

namespace tilepop {
class Board;
class Group;
}  // namespace tilepop

namespace tilepop::monkey {

/// A shadow account of what the game has shown as won, checked after each kill or quit. "ledger.cpp" says how.
class Ledger {
public:
    /// A ledger that does not keep accounts checks nothing.
    Ledger(World& world, bool keeps) : world_{world}, keeps_{keeps} {}

    /// Notes what the game shows. `levelAtStart` is the stored level when the step began, before anything it won.
    void watch(int levelAtStart);
    /// Something has been shown as won that has not yet come to rest in the game's records.
    bool owes() const { return !wins_.empty() || !owed_.empty(); }
    /// Gold was taken on the server past the game, so until the game agrees with it again gold is not checked.
    void goldChangedOnServer() { goldAgrees_ = false; }
    /// The game was found to agree with the server.
    void agreed();
    /// How many restarts were checked.
    int checks() const { return checks_; }

    /// Just before the game is killed.
    void beforeRestart();
    /// Lets the restarted game settle, checks it against the account and starts a new one. Throws `Fault`.
    void afterRestart();

private:
    /// Of the records, as far as the ledger reads them.
    struct Balance {
        int level = 0;
        bool levelsDone = false;  ///< The last level there is has been won, and the level stays on it.
        int stars = 0;            ///< Earned in all; a claim of the star box does not lower it.
        int hearts = 0;
        /// The lower and the higher of the limits that refilling reaches: the server's may differ from the packaged
        /// one, and the game takes the one it has at hand.
        int heartsMax = 0;
        int heartsMaxMost = 0;
        int heartTime = 1;  ///< Seconds per heart; 1 while they are unlimited.
        /// Gold and each booster.
        Amounts goods;
    };

    /// A level that the board has shown as won.
    struct Win {
        int level = 0;
        Balance before;            ///< At the last look before it was won.
        std::optional<int> stars;  ///< Once the result window has shown them.
        bool levelOpen = true;     ///< Each stays open until the records show it.
        bool starsOpen = true;
        bool unwritable = false;  ///< It was open at a look while the disk was full.

        bool settled() const { return !levelOpen && !starsOpen; }
    };

    /// Goods of one kind that were shown as won, and what the game held before the first of them.
    struct Owed {
        int before = 0;
        int amount = 0;
        int unwritable = 0;             ///< Of the amount, what was owed at a look while the disk was full.
        std::set<std::string> shownOn;  ///< "a reel", "a card", "a win".
    };

    /// What the files and the server may hold once the disk has been full since the restart: the least and the most of
    /// each count at any look from the last before it filled on.
    struct Written {
        Balance least;
        Balance most;
    };

    /// What the restarted game must hold.
    struct Due {
        Balance atKill;
        /// What the files hold at least and at most, without what is owed: both what was in memory at the kill
        /// unless the disk has been full since the restart.
        Written written;
        bool diskWasFull = false;
        std::vector<int> won;  ///< The levels that were won and not yet passed.
        int mostLevel = 0;
        int leastStars = 0;
        int mostStars = 0;
        std::optional<int> leastHearts;  ///< Nothing while the device's clock is set wrong.
        Amounts owed;                    ///< Also "heart".
        /// Of what was owed while the disk was full, what had not landed at the kill: it may be there or not.
        Amounts mayOwe;
        /// What the game's own records owed of goods drawn or granted, shown or not; also "heart".
        Amounts owedByGame;
        /// The changes that the server applied while the game was told that it had refused them, which the game then
        /// makes anew: they may be there once more. At the check, also those that it heard too long ago to have kept
        /// their answers.
        Amounts refused;
        /// The changes that the server heard without the game hearing back, by when it heard them.
        std::vector<std::pair<Amounts, EpochSeconds>> heard;
        /// The exchanges that the server had heard without the game hearing back, for the complaint.
        std::string unanswered;
        std::string shown;  ///< What showed the goods owed.
        /// The kinds of goods that may come from elsewhere too: flights that the ledger did not see drawn, a purchase.
        std::set<std::string> unbounded;
    };

    Balance balance() const;
    void watchBoard(int levelAtStart);
    void noteWin();
    void noteResult(int stars);
    void followPlayer();
    void forget();
    void close(Win& win, const Balance& now) const;
    void watchRewards();
    void noteWrites(const Balance& now);
    static void widen(Written& written, const Balance& now);
    void promise(const std::string& kind, int amount, int before, const std::string& shownOn);
    std::set<std::string> flyingGoods() const;
    bool settle();
    void oweForWins(Due& due) const;
    void noteOwedByGame(Due& due) const;
    std::string unansweredChanges() const;
    Amounts refusedChanges() const;
    void check(const Due& due) const;
    static void checkHearts(const Due& due, const Balance& now);
    static void checkGoods(const Due& due, const Balance& now);
    static int mostOwed(const Due& due, const std::string& kind);
    /// Throws `Fault`.
    [[noreturn]] static void complain(const Due& due, const std::string& what);

    World& world_;
    bool keeps_;
    Handle<Board> board_;
    int boardLevel_ = 0;
    bool boardDecided_ = false;
    Balance last_;
    /// At the last look without a window or anything owed.
    Balance calm_;
    std::vector<Win> wins_;
    std::map<std::string, Owed> owed_;
    /// Since the disk was first full after the restart, until the files are found holding what is in memory.
    std::optional<Written> written_;
    /// The tiles and reels that were counted.
    std::vector<Handle<Group>> seen_;
    bool goldAgrees_ = true;
    /// Whom the accounts are for, once the game has logged in.
    std::optional<std::string> player_;
    /// The game has gone on as another player since it was last known to hold that player's records.
    bool playerChanged_ = false;
    std::optional<Due> due_;
    int checks_ = 0;
};

}  // namespace tilepop::monkey
