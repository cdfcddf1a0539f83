/*
 * Answers as a small social network whose tokens and permissions live in the database. A login
 * dialog leads to `allow`, which stores a token and redirects back to the caller with it. Later
 * requests present that token, and `holderOf` turns it into an account or null. `me` then builds
 * the profile from which both the graph paths and the game's own profile lookup are served.
 */
#include "server/social/standInNetwork.hpp"

#include "server/base/database.hpp"
#include "server/base/secrets.hpp"
#include "server/social/dialogs.hpp"
#include "umbo/core.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tilepop::server {
namespace {

// 60 days, or 5,184,000 seconds.
constexpr EpochSeconds tokenLife = EpochSeconds{60} * 24 * 3600;
constexpr int longestToken = 1000;

const SocialAccount* accountOf(std::optional<Id> id) {
    // A missing id becomes 0, which no test account has, so it ends as null like an unknown one.
    // The result points into a constant array and stays valid for the whole run.
    const auto* account = std::ranges::find(socialAccounts, id.value_or(0), &SocialAccount::id);
    return account == socialAccounts.end() ? nullptr : account;
}

std::string accessTokenOf(const Request& request) {
    return request.form.optionalText("access_token", longestToken).value_or("");
}

Json describe(const SocialAccount& account) {
    return {{"id", std::to_string(account.id)}, {"name", account.name}};
}

/// Empty without the permission.
Json friendsOf(const SocialAccount& user, const Json& permissions) {
    const auto allowsFriends = [](const Json& entry) { return entry["permission"] == "user_friends"; };
    Json friends = Json::array();
    // The entries are the rows that `me` reads from the database, each with a `permission` and a
    // `status`.
    if (std::none_of(permissions.begin(), permissions.end(), allowsFriends)) return friends;
    for (const SocialAccount& account : socialAccounts) {
        if (&account != &user) friends.push_back(describe(account));
    }
    return friends;
}

Response graphError(int code, const char* message) {
    return Response::json(Json{{"error", {{"code", code}, {"message", message}}}}, 400);
}

}  // namespace

Response StandInNetwork::dialog(const Request& request, EpochSeconds now) {
    // `allow` is a step of the login and has no page, so it is taken out before the table of
    // dialogs is searched.
    if (request.name == "allow") return allow(request, now);
    const auto page = dialogPage(request, holderOf(accessTokenOf(request), now));
    return page ? Response::html(*page) : Response::html({.title = "There is no such dialog"}, 404);
}

Response StandInNetwork::graph(const Request& request, EpochSeconds now) {
    const SocialAccount* user = holderOf(accessTokenOf(request), now);
    // The token is judged before the path, so a bad token on an unknown path gets this error and
    // not the one for the path.
    if (!user) return graphError(190, "The access token is not valid");

    const Json profile = me(*user);
    if (request.name == "me") return Response::json(profile);
    // Indexing a constant `Json` requires the key to exist; `me` sets `permissions` for every
    // account.
    if (request.name == "me/permissions") return Response::json(profile["permissions"]);
    if (request.name != "me/friends") return graphError(100, "There is no such path");
    return Response::json(Json{{"data", friendsOf(*user, profile["permissions"]["data"])}});
}

JsonDocument StandInNetwork::profile(const std::string& accessToken, EpochSeconds now) {
    const SocialAccount* user = holderOf(accessToken, now);
    return user ? JsonDocument{me(*user)} : JsonDocument{};
}

const SocialAccount* StandInNetwork::holderOf(const std::string& accessToken, EpochSeconds now) {
    std::optional<Id> id;
    database_.transact([&] {
        // The table holds digests and not the tokens, so the token is hashed before the search.
        // One that expires exactly at `now` no longer counts.
        id = database_.number("SELECT account FROM socialTokens WHERE hash = ? AND expires > ?",
                              {digest(accessToken), now});
    });
    return accountOf(id);
}

Json StandInNetwork::me(const SocialAccount& account) {
    Json profile = describe(account);
    profile["currency"] = {{"user_currency", "USD"}, {"usd_exchange_inverse", 1}, {"currency_offset", 100}};
    database_.transact([&] {
        profile["permissions"]["data"] = database_.rows(
            "SELECT permission, 'granted' AS status FROM socialPermissions WHERE account = ?", {account.id});
    });
    return profile;
}

Response StandInNetwork::allow(const Request& request, EpochSeconds now) {
    const SocialAccount* account = accountOf(request.form.number("account"));
    if (!account) throw Refusal{};
    const bool allowsFriends = umbo::Array::indexOf(request.form.list("scope"), "user_friends") > 0;
    const std::string token = randomToken();
    const EpochSeconds expires = now + tokenLife;
    const Json answer{{"access_token", token}, {"data_access_expiration_time", expires}};
    // Built before the transaction, because it throws on a `redirect_uri` that is refused, and
    // then nothing has been stored.
    const std::string end = endOfDialog(request, answer);

    database_.transact([&] {
        // The exact opposite of the test in `holderOf`: only tokens that it would turn down anyway
        // are removed.
        database_.run("DELETE FROM socialTokens WHERE expires <= ?", {now});
        database_.run("INSERT INTO socialTokens VALUES (?, ?, ?)", {digest(token), account->id, expires});
        // Permissions belong to the account and not to the token. A repeated login leaves the
        // existing row alone, and a later login that asks for less takes nothing away.
        database_.run("INSERT OR IGNORE INTO socialPermissions VALUES (?, 'public_profile')", {account->id});
        if (allowsFriends) {
            database_.run("INSERT OR IGNORE INTO socialPermissions VALUES (?, 'user_friends')", {account->id});
        }
    });
    return Response::redirect(end);
}

}  // namespace tilepop::server
