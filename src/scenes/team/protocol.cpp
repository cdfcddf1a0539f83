/*
 * Turns the wishes of the team pages into calls of the game server and its replies into records.
 * Most methods only name a call and its parameters and leave the rest to `send`, which picks the
 * way into the hub and reports a failure as an empty record. The help calls go through `teamHelp`
 * instead, because their answers can owe the player something even after the page that asked is
 * gone.
 */
#include "scenes/team/protocol.hpp"

#include "core/shell.hpp"

namespace tilepop::team {
namespace {

// In the order of their enums.
constexpr const char* stepMethods[] = {"teamJoin", "teamLeave", "teamCancel"};
constexpr const char* commandWords[] = {"requests", "accept", "decline", "remove"};

}  // namespace

// The country is read once here, so local lists and stored teams use the one that the device had
// at this moment.
Protocol::Protocol(Shell& shell)
    : data_{shell.data}, log_{shell.ui.log.px("scenes.team")}, country_{shell.ui.device.language().country} {}

// The definition can stay here because only this file's methods use the template; the record type
// follows from the `done` they pass.
template <class Record>
void Protocol::send(const Call& request, const Owner& owner, Done<Record> done) const {
    // The reply can come long after this call, so the logger and the request are copied and
    // nothing refers to this `Protocol`. The guard ties `done` to its owner, while the logging
    // around it does not depend on the owner.
    const auto receive = [log = log_, request, done = Done<Record>{owner.guard(done)}](const umbo::Reply& reply) {
        if (const auto error = reply.error()) {
            log.warning(request.method + ":failed", *error);
            return done(std::nullopt);
        }
        // A missing field only leaves a warning. The record is still read and handed on, so the
        // caller must cope with one that lacks it.
        if (request.needs && !reply[request.needs].exists()) log.warning("failed", reply.dump());
        done(Record::read(reply));
    };
    if (request.route == Route::queued) {
        data_.qapi(request.method, request.params, data_, receive);
    } else if (request.route == Route::purchase) {
        data_.qapiPurchase(request.method, request.params, request.purchase, data_, receive);
    } else {
        data_.uapi(request.method, request.params, data_, receive);
    }
}

void Protocol::teamData(const Owner& owner, Done<TeamView> done) const {
    send({Route::queued, "teamData", {{"chat", true}}}, owner, std::move(done));
}

void Protocol::teamInfo(Id team, const Owner& owner, Done<TeamView> done) const {
    send({Route::queued, "teamInfo", {{"id", team}}, "team"}, owner, std::move(done));
}

void Protocol::teamTop(Top list, const Owner& owner, Done<TeamList> done) const {
    // A local list sends `loc`, the newcomer's sends `name` as "global", and the plain global list
    // sends no parameters at all.
    umbo::Params params;
    if (list == Top::local) params["loc"] = country_;
    if (list == Top::newcomer) params["name"] = "global";
    send({Route::queued, "teamTop", params, "list"}, owner, std::move(done));
}

void Protocol::teamSearch(const std::string& name, const Owner& owner, Done<TeamList> done) const {
    send({Route::queued, "teamSearch", {{"name", name}}, "list"}, owner, std::move(done));
}

void Protocol::teamChat(const std::string& message, const Owner& owner, Done<Outcome> done) const {
    send({Route::queued, "teamChat", data_.withId({{"msg", message}})}, owner, std::move(done));
}

void Protocol::askHelp(const Owner& owner, Done<Outcome> done) const {
    teamHelp("ask", std::nullopt, owner, std::move(done));
}

void Protocol::claimHelp(Id sender, const Owner& owner, Done<Outcome> done) const {
    teamHelp("claim", sender, owner, std::move(done));
}

void Protocol::sendHelp(Id member, const Owner& owner, Done<Outcome> done) const {
    teamHelp("send", member, owner, std::move(done));
}

void Protocol::teamHelp(const std::string& action, std::optional<Id> player, const Owner& owner,
                        Done<Outcome> done) const {
    // Only for the log: a claim from player 42 reads "teamHelp:claim 42", a plain request
    // "teamHelp:ask".
    const std::string subject = "teamHelp:" + action + (player ? " " + std::to_string(*player) : "");
    // Kept until it is answered, so that what the server grants reaches the player after a kill too.
    const auto receive = [&data = data_, log = log_, subject, caller = owner.watch(), done = std::move(done)](
                             const umbo::Reply& reply, Owed owed) {
        // Must come before all else: with the caller gone nobody would settle the entry, so it is
        // credited here and `done` is not called.
        if (!caller.alive()) return data.ledger.payAll(owed);
        if (const auto error = reply.error()) {
            log.warning("teamHelp:failed", *error);
            return done(std::nullopt);
        }
        Outcome outcome = Outcome::read(reply);
        // From here the entry is in the caller's hands, which has to settle it in the ledger.
        outcome.owed = owed;
        // A refusal is logged but still reaches `done` as an outcome, so a caller has to check
        // `ok()` and not just whether there is a record.
        if (!outcome.ok()) log.warning(subject, outcome.status);
        done(outcome);
    };
    // The action is the key and the player its value, as in claim: 42. Asking concerns no single
    // player, so it sends ask: 1.
    data_.qapiClaim("teamHelp", {{action, player.value_or(1)}}, data_, receive);
}

void Protocol::formData(const Owner& owner, Done<TeamView> done) const {
    send({Route::direct, "teamData"}, owner, std::move(done));
}

void Protocol::store(const TeamValues& values, Owed price, const Owner& owner, Done<Outcome> done) const {
    const umbo::Params params{{"id", values.id},          {"name", values.name},     {"info", values.info},
                              {"level", values.level},    {"closed", values.closed}, {"loc", country_},
                              {"picture", values.picture}};
    // The id alone decides between the two calls. An update leaves `price` unused, since only a
    // creation goes by the purchase route.
    if (values.id) return send({Route::direct, "teamUpdate", data_.withId(params)}, owner, std::move(done));
    // Kept with its id until the server answers, which alone decides whether the price was paid for a team.
    send({.route = Route::purchase, .method = "teamCreate", .params = params, .purchase = price}, owner,
         std::move(done));
}

void Protocol::take(Step step, Id team, const Owner& owner, Done<Outcome> done) const {
    // The step's number picks the method, so `Step::leave`, which is 1, calls "teamLeave". A new
    // step needs its word at the same place in the table.
    send({Route::direct, stepMethods[static_cast<int>(step)], data_.withId({{"team", team}})}, owner, std::move(done));
}

void Protocol::teamAdmin(Command command, Id team, std::optional<Id> player, const Owner& owner,
                         Done<Outcome> done) const {
    // `player` is empty when the requests are listed, as that command concerns the whole team; the
    // other three name the player they decide on.
    const umbo::Params params{{"cmd", commandWords[static_cast<int>(command)]}, {"team", team}, {"uid", player}};
    // The list of requests changes nothing.
    send({Route::direct, "teamAdmin", command == Command::requests ? params : data_.withId(params)}, owner,
         std::move(done));
}

}  // namespace tilepop::team
