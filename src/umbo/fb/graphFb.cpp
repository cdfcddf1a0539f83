/*
 * Sends Graph requests with the current token and translates the game's dialog actions into the
 * network's own. request() takes the token from the subclass, lets review amend the reply and only
 * then calls back. hasPermission is such a request, whose list permision2status reads. When no
 * token is at hand, or the permission list cannot be read, a warning is logged and the callback is
 * not called.
 */
#include "umbo/fb/graphFb.hpp"

#include "engine/engine.hpp"
#include "umbo/core.hpp"
#include "umbo/net.hpp"
#include "umbo/utf8.hpp"

namespace tilepop::umbo {

// Only the status "granted" counts as granted. If the list holds email/declined and then
// email/granted, the result is not granted, with the status "declined".
FbPermission permision2status(JsonView list, std::string_view name) {
    for (const JsonView entry : list.items()) {
        if (entry["permission"].text() != name) continue;
        const auto status = entry["status"].text();
        return {status == "granted", status};
    }
    return {};
}

// A filter is lowered and wrapped in a list: "APP_USERS" becomes ["app_users"]. Without one the
// list is empty.
std::optional<FbDialog> FbDialog::of(std::string_view action, const Params& params) {
    const Value given{params};
    if (action == "link") return FbDialog{"share", {{"href", given["link"]}}};
    if (action != "requests") return std::nullopt;

    std::vector<Value> filters;
    if (const auto filter = given["filter"].text()) filters.emplace_back(utf8::lower(*filter));
    return FbDialog{"apprequests",
                    {{"message", given["message"]},
                     {"data", given["data"]},
                     {"filters", filters},
                     {"to", given["to"]},
                     {"action_type", given["actionType"]},
                     {"object_id", given["objectId"]}}};
}

GraphFb::GraphFb(Engine& engine, Log& log) : engine_{engine}, log_{log.px("umbo.fb")} {}

// Nothing is put between the base address and the path, so the base must end with its own slash.
std::string GraphFb::graph(const std::string& path, const Params& params) const {
    return app_.value_or(FbSettings{}).addresses.graph + path + "?" + net::uvt(Value{params});
}

void GraphFb::request(const std::string& path, HttpMethod method, const Params& params, const Owner& owner,
                      OnGraph callback) {
    const auto access = getCurrentAccessToken();
    if (!access || access->token.empty()) {
        log_.warning("login:no token(session) ready");
        return;
    }

    Params query = params;
    // emplace keeps an `access_token` that the caller has put into the parameters. For each method
    // the parameters travel in the address, as no body is set.
    query.emplace("access_token", access->token);
    const auto receive = [this, callback](const HttpResponse& response) {
        // Without a callback the reply is dropped here, before review sees it.
        if (!callback) return;
        GraphReply reply{.isError = response.isError, .status = response.status};
        // A body that cannot be parsed becomes an empty document and not an error; hasPermission
        // then finds no `data` and warns.
        if (!reply.isError) reply.response = JsonDocument::parse(response.body).value_or(JsonDocument{});
        review(reply);
        callback(reply);
    };
    // The reply uses both this object and the caller's callback, so it is tied to both: through
    // guard and through `owner`.
    engine_.http.send({.method = method, .url = graph(path, query)}, owner, guard(receive));
}

void GraphFb::hasPermission(const std::string& name, const Owner& owner, OnPermission callback) {
    // Taken before the request, because review may log out before warnAbout runs, and the text to
    // mask is the token that was sent.
    const std::string token = getCurrentAccessToken().value_or(AccessToken{}).token;
    request("me/permissions", HttpMethod::get, {}, owner, [this, name, token, callback](const GraphReply& reply) {
        const JsonView list = reply.response["data"];
        if (reply.isError || !list.exists()) {
            warnAbout(reply.isError ? "permission:error" : "permission:invalid data", reply, token);
            return;
        }
        log_.debug("permissions <<", list.dump());
        call(callback, permision2status(list, name));
    });
}

// Masks the token in both its plain and its URL-encoded form, since "a|b" may also appear as
// "a%7Cb".
void GraphFb::warnAbout(std::string_view what, const GraphReply& reply, const std::string& token) const {
    const Value fields{Params{{"status", reply.status}, {"error", reply.error}, {"response", reply.response}}};
    // The network's complaints may quote the token.
    log_.warning(what, replaced(replaced(fields.dump(), token, "<token>"), net::urlencode(token), "<token>"));
}

}  // namespace tilepop::umbo
