#include "server/api/methods.hpp"

namespace tilepop::server::methods {
namespace {

/// `fullId` is the group, a dot and the pack's key.
JsonView packOf(const Call& call, const std::string& fullId) {
    const std::size_t dot = fullId.find('.');
    const JsonView pack = call.config("inapps")[fullId.substr(0, dot)][fullId.substr(dot + 1)];
    if (!pack.isObject()) throw Refusal{};
    return pack;
}

}  // namespace

/// Unlimited hearts are the one part of a pack that the game does not credit itself.
Json order(const Call& call) {
    const std::string fullId = call.form.text("pack", longestWord);
    const JsonView bonus = packOf(call, fullId)["status"];
    const bool isNew = call.database.run(
        "INSERT OR IGNORE INTO orders VALUES (?, ?, ?, ?, ?)",
        {call.form.text("src", longestWord), call.form.text("oid", longestKey), call.player, fullId, call.now});
    if (!isNew) return withStatus("duplicate");

    if (bonus["id"].text() == "heart") {
        call.database.run(R"(
            UPDATE players SET unlimitedUntil = max(unlimitedUntil, ?) + ?, hearts = NULL
            WHERE id = ?)",
                          {call.now, bonus["time"].integer().value_or(0), call.player});
    }
    return withStatus("ok");
}

Json offers(const Call& call) {
    const JsonView packs = call.config("inapps");
    return packs.isObject() ? packs.json() : Json::object();
}

}  // namespace tilepop::server::methods
