/*
 * Records how players fare in levels and answers comparisons from those records. A level is first
 * resolved against the "layouts" document, so one that is not there is refused before anything is
 * written for it. incLevelCount() and setLevels() fill the same row for a player and level,
 * whichever comes first.
 */
#include "server/api/methods.hpp"
#include "umbo/core.hpp"

namespace tilepop::server::methods {
namespace {

constexpr int mostStars = 3;

struct Level {
    std::int64_t episode;
    std::int64_t index;   ///< Within the episode.
    std::int64_t number;  ///< Over the whole game.
};

/// Refuses a level that the "layouts" document does not have.
Level levelAt(const Call& call, std::int64_t index) {
    const JsonView layouts = call.document("layouts");
    const std::int64_t episode = call.form.number("loc", 1);
    if (index < 1 || std::cmp_greater(index, layouts[std::to_string(episode)].size())) throw Refusal{};

    Level level{.episode = episode, .index = index, .number = index};
    for (const auto& [key, levels] : layouts.members()) {
        // Adds the sizes of the earlier episodes: with 20 and 30 levels in episodes 1 and 2, level
        // 5 of episode 3 is number 55. A key that is not a number counts as the episode itself and
        // adds nothing.
        if (umbo::wholeNumber(key).value_or(episode) < episode) level.number += std::ssize(levels.items());
    }
    return level;
}

Level namedLevel(const Call& call) {
    return levelAt(call, call.form.number("level"));
}

/// The game may hold its new level back until its next sync, and a team must not turn the player away meanwhile.
void noteWin(const Call& call, const Level& level) {
    // What is reached is the level after the one won, and max() keeps a replay of an old level
    // from lowering it.
    call.database.run("UPDATE players SET reached = max(reached, ?) WHERE id = ?", {level.number + 1, call.player});
    call.database.run("UPDATE teams SET wins = wins + 1 WHERE id = (SELECT team FROM members WHERE player = ?)",
                      {call.player});
}

void noteResult(const Call& call, const std::string& key) {
    const Level level = levelAt(call, umbo::wholeNumber(key).value_or(0));
    const std::int64_t stars = call.form.number(key + "[stars]", 0, mostStars);
    // Makes sure that the update finds a row, and leaves the starts counted in an existing one
    // alone.
    call.database.run("INSERT OR IGNORE INTO results (player, episode, level) VALUES (?, ?, ?)",
                      {call.player, level.episode, level.index});
    // The best score and the best stars are kept separately. SQLite's max() gives NULL for a NULL
    // argument, hence the coalesce for a row without a score yet.
    call.database.run(R"(
        UPDATE results SET score = max(coalesce(score, 0), ?), stars = max(stars, ?)
        WHERE player = ? AND episode = ? AND level = ?)",
                      {call.form.number(key + "[score]", 0), stars, call.player, level.episode, level.index});
    if (stars > 0) noteWin(call, level);
}

}  // namespace

Json incLevelCount(const Call& call) {
    const Level level = namedLevel(call);
    call.database.run(R"(
        INSERT INTO results (player, episode, level, starts) VALUES (?, ?, ?, 1)
        ON CONFLICT DO UPDATE SET starts = starts + 1)",
                      {call.player, level.episode, level.index});
    return withStatus("ok");
}

Json setLevels(const Call& call) {
    bool hasResult = false;
    for (const std::string& key : call.form.keys()) {
        if (!key.ends_with("[score]")) continue;
        // Of "12[score]" this leaves "12", under which the stars are read too. One refused level
        // refuses the whole call.
        noteResult(call, key.substr(0, key.find('[')));
        hasResult = true;
    }
    if (!hasResult) throw Refusal{};
    return withStatus("ok");
}

Json getLevelRate(const Call& call) {
    const Level level = namedLevel(call);
    const std::int64_t score = call.form.number("score", 0);
    const auto own = call.database.number("SELECT score FROM results WHERE player = ? AND episode = ? AND level = ?",
                                          {call.player, level.episode, level.index});
    const auto othersBetween = [&](std::int64_t least, std::int64_t most) {
        const auto everybody = call.database.number(
            "SELECT sum(players) FROM scores WHERE episode = ? AND level = ? AND score BETWEEN ? AND ?",
            {level.episode, level.index, least, most});
        // The caller's own stored score is taken off the sum when it lies in the range, so that
        // players are compared with others only.
        const bool includesCaller = own && *own >= least && *own <= most;
        return static_cast<double>(everybody.value_or(0) - (includesCaller ? 1 : 0));
    };
    const double beaten = othersBetween(0, score - 1);
    // With 30 others below the score and 10 at or above it, the rate is 0.75. With none below it
    // is 0 without a division, which also covers a level that nobody else has a score in.
    return {{"rate", beaten > 0 ? beaten / (beaten + othersBetween(score, Form::largest)) : 0}};
}

Json getFriendsLevels(const Call& call) {
    const Level level = namedLevel(call);
    // SQLite keeps the written order of a CROSS JOIN, so this goes from the caller's friends to
    // their results.
    const Json rows = call.database.rows(R"(
        SELECT friend, stars FROM friends CROSS JOIN results ON results.player = friend
        WHERE friends.player = ? AND episode = ? AND level = ?)",
                                         {call.player, level.episode, level.index});
    Json stars = Json::object();
    for (const Json& row : rows) stars[row["friend"].dump()] = {{"stars", row["stars"]}};
    return {{"data", stars}};
}

}  // namespace tilepop::server::methods
