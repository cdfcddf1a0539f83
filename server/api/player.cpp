/*
 * Merges what the game reports into the player's stored progress, and hands out configuration
 * documents newer than the game's own. Gold, changes and boosters arrive as differences and are
 * added to the stored amount, while power and hero arrive as values that replace it. The replies
 * to these carry what the database then holds, so the game can adopt the clamped figures. The two
 * configuration methods share one version test and differ in what they say when nothing is newer.
 */
#include "server/api/methods.hpp"

namespace tilepop::server::methods {
namespace {

/// Null unless the document is newer than the version that the game holds.
Json newerThan(std::int64_t held, const Document& document) {
    if (document.version <= held) return {};
    return {{"v", document.version}, {"data", document.data.json()}};
}

}  // namespace

Json data(const Call& call) {
    // A value that is too low is not refused: the game would send it again for ever, and its gold along with it.
    const Form& form = call.form;
    // Where the form lacks a field, coalesce leaves its column as it was. With 30 gold held, a
    // change of -50 ends at 0, and RETURNING gives that figure back. Level and reached can rise
    // here but not fall.
    return call.database.row(
        R"(
        UPDATE players SET
            gold = min(max(gold + coalesce(?1, 0), 0), ?6),
            changes = min(max(changes + coalesce(?2, 0), 0), ?6),
            power = max(coalesce(?3, power), 0),
            hero = max(coalesce(?4, hero), 0),
            level = max(level, coalesce(?5, 1)),
            reached = max(reached, coalesce(?5, 1))
        WHERE id = ?7
        RETURNING gold, changes, power, hero, level)",
        {form.optionalNumber("gold"), form.optionalNumber("changes"), form.optionalNumber("power"),
         form.optionalNumber("hero"), form.optionalNumber("level"), Form::largest, call.player});
}

Json powerups(const Call& call) {
    // The loop goes through the configured boosters and not the form, so a name that the
    // configuration lacks never reaches the table.
    for (const auto& booster : call.config("powerups").members()) {
        const auto change = call.form.optionalNumber(booster.key);
        if (!change) continue;
        // The update adds ?3 and not the inserted amount, which max has already raised to 0: with
        // 5 held, a change of -2 has to give 3.
        call.database.run(R"(
            INSERT INTO boosters VALUES (?1, ?2, max(?3, 0))
            ON CONFLICT DO UPDATE SET amount = min(max(amount + ?3, 0), ?4))",
                          {call.player, std::string{booster.key}, *change, Form::largest});
    }

    Json counts = Json::object();
    for (const Json& row : call.database.rows("SELECT id, amount FROM boosters WHERE player = ?", {call.player})) {
        counts[row["id"].get<std::string>()] = row["amount"];
    }
    return counts;
}

Json config(const Call& call) {
    const auto found = call.documents.find(call.form.text("id", longestWord));
    if (found == call.documents.end()) throw Refusal{};
    const Json newer = newerThan(call.form.optionalNumber("v", 0).value_or(0), found->second);
    // Without newer data the reply is the version alone, whereas configs leaves such a document
    // out.
    return newer.is_null() ? Json{{"v", found->second.version}} : newer;
}

Json configs(const Call& call) {
    Json reply = Json::object();
    for (const auto& [id, document] : call.documents) {
        if (!call.form.has(id)) continue;
        Json newer = newerThan(call.form.number(id, 0), document);
        if (!newer.is_null()) reply[id] = std::move(newer);
    }
    return reply;
}

Json devReset(const Call& call) {
    if (call.form.flag("level")) {
        call.database.run("UPDATE players SET level = 1, reached = 1 WHERE id = ?", {call.player});
        call.database.run("UPDATE results SET starts = 0, score = NULL, stars = 0 WHERE player = ?", {call.player});
    }
    if (call.form.flag("ach")) {
        call.database.run("DELETE FROM statistics WHERE player = ?", {call.player});
        call.database.run("DELETE FROM claimedTiers WHERE player = ?", {call.player});
    }
    return withStatus("ok");
}

}  // namespace tilepop::server::methods
