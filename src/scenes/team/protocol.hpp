#pragma once

#include "engine/lifetime.hpp"
#include "scenes/team/records.hpp"
#include "umbo/log.hpp"
#include "umbo/value.hpp"

namespace tilepop {
class Data;
class Shell;
}  // namespace tilepop

namespace tilepop::team {

/// Gets nothing when the call failed, which is then already in the log.
template <class Record>
using Done = std::function<void(const std::optional<Record>&)>;

/// What the owner decides about a team.
struct TeamValues {
    std::optional<Id> id;  ///< None for a team that is yet to be created.
    std::string name;
    std::optional<std::string> info;
    int level = 1;
    std::string picture = "1";
    bool closed = false;
};

enum class Step { join, leave, cancel };
enum class Command { requests, accept, decline, remove };

enum class Top {
    local,
    global,
    newcomer,  ///< The global list, as a player without a team asks for it.
};

/// The team methods of the game server. Those that fill a page wait in the hub's queue for their turn and for a login;
/// the actions of the card and the form leave at once, and without a login fail before they return, but for a team's
/// creation, which waits as its price does.
class Protocol {
public:
    explicit Protocol(Shell& shell);

    // Queued.

    /// The player's own team, with its chat.
    void teamData(const Owner& owner, Done<TeamView> done) const;
    void teamInfo(Id team, const Owner& owner, Done<TeamView> done) const;
    void teamTop(Top list, const Owner& owner, Done<TeamList> done) const;
    void teamSearch(const std::string& name, const Owner& owner, Done<TeamList> done) const;
    void teamChat(const std::string& message, const Owner& owner, Done<Outcome> done) const;
    /// These three are kept until they are answered, after a restart too; what they grant is owed in the ledger
    /// from the answer on, its entry in the outcome, and credited at once when the caller is gone.
    void askHelp(const Owner& owner, Done<Outcome> done) const;
    void claimHelp(Id sender, const Owner& owner, Done<Outcome> done) const;
    void sendHelp(Id member, const Owner& owner, Done<Outcome> done) const;

    // Direct.

    /// The player's own team, without its chat.
    void formData(const Owner& owner, Done<TeamView> done) const;
    /// Updates the team that the values name, or creates one, which waits in the queue for a login and is kept until
    /// it is answered, after a restart too: the answer delivers the ledger's purchase `price`, or refunds it.
    void store(const TeamValues& values, Owed price, const Owner& owner, Done<Outcome> done) const;
    void take(Step step, Id team, const Owner& owner, Done<Outcome> done) const;
    void teamAdmin(Command command, Id team, std::optional<Id> player, const Owner& owner, Done<Outcome> done) const;

private:
    enum class Route {
        queued,
        direct,
        purchase,  ///< Queued and kept until it is answered, beside the purchase that the answer decides.
    };
    struct Call {
        Route route;
        std::string method;
        umbo::Params params;
        const char* needs = nullptr;  ///< A field whose absence from a reply is worth a warning.
        Owed purchase;                ///< What the answer to a `Route::purchase` decides.
    };

    template <class Record>
    void send(const Call& request, const Owner& owner, Done<Record> done) const;
    void teamHelp(const std::string& action, std::optional<Id> player, const Owner& owner, Done<Outcome> done) const;

    Data& data_;
    umbo::Logger log_;
    std::string country_;
};

}  // namespace tilepop::team
