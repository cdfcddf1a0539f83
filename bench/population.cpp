/*
 * Fills a database with players, teams and a tournament's entrants, each row worked out from the
 * player's id and the population's time instead of drawn at random.
 */
#include "population.hpp"

#include "server/api/login.hpp"
#include "server/api/schedule.hpp"
#include "server/base/secrets.hpp"

namespace tilepop::server {

void populate(const std::filesystem::path& folder, const Population& population) {
    Database database{folder};
    // One transaction around everything spares SQLite a commit for each of the many inserts.
    database.transact([&] {
        for (int id = 1; id <= population.players; ++id) {
            const std::string key = std::to_string(id);
            database.run("INSERT INTO players (id, name, reached) VALUES (?1, 'Player ' || ?1, 1 + ?1 % 90)", {id});
            database.run("INSERT INTO logins VALUES (?, 'device', ?)", {loginHash("device", "google:" + key), id});
            database.run("INSERT INTO sessions VALUES (?, ?, NULL, ?)", {digest(key), id, population.now + 1});
            // With ten levels, player 10 has a result for level 1 alone, and player 19 for levels
            // 1 to 10.
            for (int level = 1; level <= 1 + id % Population::levels; ++level) {
                database.run("INSERT INTO results (player, episode, level) VALUES (?, 1, ?)", {id, level});
            }
        }
        // Scores are multiples of 5 from 0 to 20000, the same on all levels of a player: player 1
        // has 7919 % 4001 * 5 = 19590.
        database.run("UPDATE results SET score = player * 7919 % 4001 * 5");
        database.run(R"(
            INSERT INTO teams (owner, name, lowerName, picture, country)
            SELECT id, 'Team ' || id, 'team ' || id, 'pic-1', iif(id % 4, 'US', 'DE') FROM players WHERE id <= ?)",
                     {population.teams});
        // With 5 teams, players 1, 6 and 11 share team 1. The number of teams must not be 0, as
        // SQLite's remainder would then be NULL.
        database.run("INSERT INTO members (player, team) SELECT id, 1 + (id - 1) % ? FROM players", {population.teams});
        if (population.talking) {
            // Every third player asks to join the next team.
            database.run("INSERT INTO candidates SELECT 1 + id % ?, id FROM players WHERE id % 3 = 0",
                         {population.teams});
            // Player 1 wrote a minute before now, player 2 two minutes before.
            database.run(R"(
                INSERT INTO messages (team, player, time, message)
                SELECT team, player, ? - player * 60, 'Message ' || player || ' to the team' FROM members)",
                         {population.now});
        }
        // Whole division makes groups of 50: players 1 to 50 get 0, player 51 gets 1.
        database.run("INSERT INTO entrants SELECT ?, id, (id - 1) / 50, id % 97, 0, 0 FROM players",
                     {tournamentsAt(population.now).front().id});
    });
}

}  // namespace tilepop::server
