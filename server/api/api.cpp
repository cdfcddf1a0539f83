#include "server/api/api.hpp"

#include "hosts/native/assetFolder.hpp"
#include "server/api/login.hpp"
#include "server/api/methods.hpp"

#include <algorithm>
#include <cctype>

namespace tilepop::server {
namespace {

/// Whether a method may change what the server holds, and so be sent again with its request id.
enum class Effect { reads, changes };
using enum Effect;

struct Method {
    std::string_view name;
    Json (*run)(const Call&);
    Effect effect;
    bool Options::*enabledBy = nullptr;
};

constexpr Method table[] = {
    {"data", methods::data, changes},
    {"powerups", methods::powerups, changes},
    {"config", methods::config, reads},
    {"configs", methods::configs, reads},
    {"devReset", methods::devReset, changes, &Options::developer},
    {"status", methods::status, reads},
    {"hearts", methods::hearts, changes},
    {"setName", methods::setName, changes},
    {"getNames", methods::getNames, reads},
    {"teamNames", methods::teamNames, reads},
    {"friends", methods::friends, changes},
    {"incLevelCount", methods::incLevelCount, changes},
    {"setLevels", methods::setLevels, changes},
    {"getLevelRate", methods::getLevelRate, reads},
    {"getFriendsLevels", methods::getFriendsLevels, reads},
    {"achieves", methods::achieves, changes},
    {"order", methods::order, changes, &Options::testPurchases},
    {"offers", methods::offers, reads},
    {"cPing", methods::cPing, reads},
    {"cList", methods::cList, reads},
    {"cFin", methods::cFin, reads},
    {"cFix", methods::cFix, changes},
    {"cData", methods::cData, changes},
    {"tourList", methods::tourList, reads},
    {"teamData", methods::teamData, reads},
    {"teamInfo", methods::teamInfo, reads},
    {"teamSearch", methods::teamSearch, reads},
    {"teamTop", methods::teamTop, reads},
    {"teamCreate", methods::teamCreate, changes},
    {"teamUpdate", methods::teamUpdate, changes},
    {"teamJoin", methods::teamJoin, changes},
    {"teamLeave", methods::teamLeave, changes},
    {"teamCancel", methods::teamCancel, changes},
    {"teamAdmin", methods::teamAdmin, changes},
    {"teamHelp", methods::teamHelp, changes},
    {"teamChat", methods::teamChat, changes},
};

const Method& methodNamed(std::string_view name, const Options& options) {
    const auto* method = std::ranges::find(table, name, &Method::name);
    if (method == std::end(table)) throw Refusal{"unknown"};
    if (method->enabledBy && !(options.*method->enabledBy)) throw Refusal{"forbidden"};
    return *method;
}

/// A player's answers are kept longer than a game stays offline with a request unanswered, and as many as it makes
/// meanwhile.
constexpr EpochSeconds answersKeptFor = EpochSeconds{30} * 24 * 3600;
constexpr int answersKept = 1000;
/// In bytes. The largest answer that the game gets with an id, a team's chat of 50 messages as long as they come, takes
/// less than 45 KB, and most take less than 1 KB. A player, who costs nothing to make, cannot fill the disk with them,
/// and the newest twenty of even the largest stay.
constexpr int largestAnswerKept = 64 * 1024;
constexpr int answersKeptSize = 1024 * 1024;

/// The id that the game gave a request that it may send again; nothing for a request without one.
std::optional<std::string> requestIdOf(const Form& form) {
    if (!form.has("rid")) return std::nullopt;
    std::string id = form.text("rid", longestWord);
    const auto isPlain = [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '_' || c == ':' || c == '-';
    };
    if (!std::ranges::all_of(id, isPlain)) throw Refusal{};
    return id;
}

/// Runs the method once for each id: a repeat gets the answer that the first request got, and changes nothing.
Json runOnce(const Call& call, const Method& method, const std::string& id) {
    const Json stored =
        call.database.row("SELECT method, answer FROM requests WHERE player = ? AND rid = ?", {call.player, id});
    if (!stored.is_null()) {
        if (stored["method"].get<std::string>() != method.name) throw Refusal{};
        return Json::parse(stored["answer"].get<std::string>());
    }

    Json answer = method.run(call);
    std::string kept = answer.dump();
    // A repeat that found no answer would count again, so a call whose answer cannot be kept is not applied at all.
    if (kept.size() > largestAnswerKept) throw Refusal{};
    call.database.run("INSERT INTO requests VALUES (?, ?, ?, ?, ?)",
                      {call.player, id, std::string{method.name}, std::move(kept), call.now});
    call.database.run("DELETE FROM requests WHERE player = ? AND time <= ?", {call.player, call.now - answersKeptFor});
    // Everything from the newest answer beyond the thousand down goes as one range, which is quick to find.
    call.database.run(R"(
        DELETE FROM requests WHERE player = ?1 AND (time, rowid) <= (
            SELECT time, rowid FROM requests WHERE player = ?1 ORDER BY time DESC, rowid DESC LIMIT 1 OFFSET ?2))",
                      {call.player, answersKept});
    // And so does everything beyond the size, which is seldom reached.
    if (call.database.number("SELECT sum(length(CAST(answer AS BLOB))) FROM requests WHERE player = ?", {call.player}) >
        answersKeptSize) {
        call.database.run(R"(
            DELETE FROM requests WHERE player = ?1 AND (time, rowid) <= (
                SELECT time, rowid FROM (
                    SELECT time, rowid, sum(length(CAST(answer AS BLOB))) OVER (ORDER BY time DESC, rowid DESC) AS size
                    FROM requests WHERE player = ?1)
                WHERE size > ?2 ORDER BY time DESC, rowid DESC LIMIT 1))",
                          {call.player, answersKeptSize});
    }
    return answer;
}

std::filesystem::path documentsFolder(const Options& options) {
    if (!options.documents.empty()) return options.documents;
    return findAssetFolder() + "/streamingAssets";
}

}  // namespace

Api::Api(const Options& options, Database& database, ProfileSource profileSource)
    : options_{options},
      database_{database},
      profileSource_{std::move(profileSource)},
      documents_{documentsFolder(options), database} {
    if (!documents_.current().at("config").data.isObject()) {
        throw std::runtime_error{"cannot read config.json in " + documentsFolder(options).string()};
    }
}

JsonDocument Api::answer(std::string_view method, const Form& form, EpochSeconds now) {
    try {
        return JsonDocument{dispatch(method, form, now)};
    } catch (const Refusal& refusal) {
        return JsonDocument{Json{{"error", refusal.word}}};
    }
}

Json Api::dispatch(std::string_view method, const Form& form, EpochSeconds now) {
    const Documents documents = documents_.current();
    Call call{.database = database_, .documents = documents, .form = form, .now = now};
    Json reply;
    if (method == "connect") {
        // The social network may take its time, and other calls must not wait for it.
        const Login login = verifiedLogin(form, profileSource_);
        database_.transact([&] { reply = connect(call, login); });
    } else {
        database_.transact([&] {
            call.player = authenticate(call);
            const Method& named = methodNamed(method, options_);
            // Asking again changes nothing, so such a method keeps no answer.
            const auto id = named.effect == changes ? requestIdOf(form) : std::nullopt;
            reply = id ? runOnce(call, named, *id) : named.run(call);
        });
    }
    return reply;
}

}  // namespace tilepop::server
