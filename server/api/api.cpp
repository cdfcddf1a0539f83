#include "server/api/api.hpp"

#include "hosts/native/assetFolder.hpp"
#include "server/api/login.hpp"
#include "server/api/methods.hpp"

#include <algorithm>
#include <cctype>

namespace tilepop::server {
namespace {

struct Method {
    std::string_view name;
    Json (*run)(const Call&);
    bool Options::*enabledBy = nullptr;
};

constexpr Method table[] = {
    {"data", methods::data},
    {"powerups", methods::powerups},
    {"config", methods::config},
    {"configs", methods::configs},
    {"devReset", methods::devReset, &Options::developer},
    {"status", methods::status},
    {"hearts", methods::hearts},
    {"setName", methods::setName},
    {"getNames", methods::getNames},
    {"teamNames", methods::teamNames},
    {"friends", methods::friends},
    {"incLevelCount", methods::incLevelCount},
    {"setLevels", methods::setLevels},
    {"getLevelRate", methods::getLevelRate},
    {"getFriendsLevels", methods::getFriendsLevels},
    {"achieves", methods::achieves},
    {"order", methods::order, &Options::testPurchases},
    {"offers", methods::offers},
    {"cPing", methods::cPing},
    {"cList", methods::cList},
    {"cFin", methods::cFin},
    {"cFix", methods::cFix},
    {"cData", methods::cData},
    {"tourList", methods::tourList},
    {"teamData", methods::teamData},
    {"teamInfo", methods::teamInfo},
    {"teamSearch", methods::teamSearch},
    {"teamTop", methods::teamTop},
    {"teamCreate", methods::teamCreate},
    {"teamUpdate", methods::teamUpdate},
    {"teamJoin", methods::teamJoin},
    {"teamLeave", methods::teamLeave},
    {"teamCancel", methods::teamCancel},
    {"teamAdmin", methods::teamAdmin},
    {"teamHelp", methods::teamHelp},
    {"teamChat", methods::teamChat},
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
    call.database.run("INSERT INTO requests VALUES (?, ?, ?, ?, ?)",
                      {call.player, id, std::string{method.name}, answer.dump(), call.now});
    call.database.run("DELETE FROM requests WHERE player = ? AND time <= ?", {call.player, call.now - answersKeptFor});
    // Everything from the newest answer beyond the thousand down goes as one range, which is quick to find.
    call.database.run(R"(
        DELETE FROM requests WHERE player = ?1 AND (time, rowid) <= (
            SELECT time, rowid FROM requests WHERE player = ?1 ORDER BY time DESC, rowid DESC LIMIT 1 OFFSET ?2))",
                      {call.player, answersKept});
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
            const auto id = requestIdOf(form);
            reply = id ? runOnce(call, named, *id) : named.run(call);
        });
    }
    return reply;
}

}  // namespace tilepop::server
