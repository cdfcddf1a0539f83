#pragma once

namespace tilepop::server {

/// Everything the server remembers. Times are epoch seconds.
inline constexpr const char* schema = R"(
    CREATE TABLE IF NOT EXISTS documents (id TEXT PRIMARY KEY, hash TEXT NOT NULL, version INTEGER NOT NULL);

    -- The defaults are the game's own, so the increments of offline play add up to the same amounts here.
    CREATE TABLE IF NOT EXISTS players (
        id INTEGER PRIMARY KEY,
        name TEXT,
        picture TEXT,
        gold INTEGER NOT NULL DEFAULT 100,
        power INTEGER NOT NULL DEFAULT 0,
        hero INTEGER NOT NULL DEFAULT 1,
        level INTEGER NOT NULL DEFAULT 1,
        changes INTEGER NOT NULL DEFAULT 0,
        reached INTEGER NOT NULL DEFAULT 1,  -- `level`, or more when a win was reported before the new level was
        hearts INTEGER,                      -- null while they have always been full
        nextHeart INTEGER,                   -- counts only while one is missing
        unlimitedUntil INTEGER NOT NULL DEFAULT 0,
        seen INTEGER NOT NULL DEFAULT 0);

    CREATE TABLE IF NOT EXISTS logins (
        hash TEXT PRIMARY KEY,
        kind TEXT NOT NULL,
        player INTEGER NOT NULL REFERENCES players) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS loginsOfPlayer ON logins (player, kind);

    CREATE TABLE IF NOT EXISTS sessions (
        hash TEXT PRIMARY KEY,
        player INTEGER NOT NULL REFERENCES players,
        device TEXT,  -- the device login that it goes back to
        expires INTEGER NOT NULL) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS sessionsByAge ON sessions (expires);

    CREATE TABLE IF NOT EXISTS friends (player INTEGER, friend INTEGER, PRIMARY KEY (player, friend)) WITHOUT ROWID;

    CREATE TABLE IF NOT EXISTS boosters (
        player INTEGER, id TEXT, amount INTEGER NOT NULL, PRIMARY KEY (player, id)) WITHOUT ROWID;

    CREATE TABLE IF NOT EXISTS orders (
        store TEXT, id TEXT, player INTEGER NOT NULL, pack TEXT NOT NULL, time INTEGER NOT NULL,
        PRIMARY KEY (store, id)) WITHOUT ROWID;

    -- The answers to the requests that the game may send again, so that a repeat gets its answer and changes nothing.
    -- The rowid keeps the order of the requests of one second.
    CREATE TABLE IF NOT EXISTS requests (
        player INTEGER, rid TEXT, method TEXT NOT NULL, answer TEXT NOT NULL, time INTEGER NOT NULL,
        PRIMARY KEY (player, rid));
    CREATE INDEX IF NOT EXISTS requestsByAge ON requests (player, time);

    CREATE TABLE IF NOT EXISTS results (
        player INTEGER, episode INTEGER, level INTEGER,
        starts INTEGER NOT NULL DEFAULT 0,
        score INTEGER,  -- null until the level was played to an end
        stars INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (player, episode, level)) WITHOUT ROWID;

    -- How many players have each best score, so that a rate need not go through every player of a level.
    CREATE TABLE IF NOT EXISTS scores (
        episode INTEGER, level INTEGER, score INTEGER, players INTEGER NOT NULL,
        PRIMARY KEY (episode, level, score)) WITHOUT ROWID;
    CREATE TRIGGER IF NOT EXISTS scoreChanged AFTER UPDATE OF score ON results BEGIN
        UPDATE scores SET players = players - 1 WHERE episode = old.episode AND level = old.level AND score = old.score;
        INSERT INTO scores SELECT new.episode, new.level, new.score, 1 WHERE new.score IS NOT NULL
        ON CONFLICT DO UPDATE SET players = players + 1;
    END;

    CREATE TABLE IF NOT EXISTS statistics (
        player INTEGER, name TEXT, value INTEGER NOT NULL, PRIMARY KEY (player, name)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS claimedTiers (
        player INTEGER, achievement TEXT, tiers INTEGER NOT NULL, PRIMARY KEY (player, achievement)) WITHOUT ROWID;

    CREATE TABLE IF NOT EXISTS entrants (
        tournament INTEGER, player INTEGER,
        board INTEGER NOT NULL,
        value INTEGER NOT NULL,
        scored INTEGER NOT NULL,
        claimed INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (tournament, player)) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS entrantsByPlace ON entrants (tournament, board, value DESC, scored);

    CREATE TABLE IF NOT EXISTS teams (
        id INTEGER PRIMARY KEY AUTOINCREMENT,  -- games keep names by id, so none is used twice
        owner INTEGER NOT NULL REFERENCES players,
        name TEXT NOT NULL DEFAULT '',
        lowerName TEXT NOT NULL DEFAULT '',
        info TEXT,
        picture TEXT,
        country TEXT,
        level INTEGER NOT NULL DEFAULT 1,
        closed INTEGER NOT NULL DEFAULT 0,
        wins INTEGER NOT NULL DEFAULT 0,
        helps INTEGER NOT NULL DEFAULT 0,
        count INTEGER NOT NULL DEFAULT 0,   -- the triggers below keep it
        score INTEGER NOT NULL DEFAULT 0);  -- and this, the sum of the members' levels
    CREATE INDEX IF NOT EXISTS teamsByScore ON teams (score DESC);
    CREATE INDEX IF NOT EXISTS teamsByCountry ON teams (country, score DESC);

    CREATE TABLE IF NOT EXISTS members (
        player INTEGER PRIMARY KEY REFERENCES players,
        team INTEGER NOT NULL REFERENCES teams,
        helps INTEGER NOT NULL DEFAULT 0,
        asked INTEGER);  -- when the member last asked for hearts; null once that request is over
    CREATE INDEX IF NOT EXISTS membersOfTeam ON members (team);

    CREATE TRIGGER IF NOT EXISTS memberCame AFTER INSERT ON members BEGIN
        UPDATE teams SET count = count + 1, score = score + (SELECT reached FROM players WHERE id = new.player)
        WHERE id = new.team;
    END;
    CREATE TRIGGER IF NOT EXISTS memberWent AFTER DELETE ON members BEGIN
        UPDATE teams SET count = count - 1, score = score - (SELECT reached FROM players WHERE id = old.player)
        WHERE id = old.team;
    END;
    CREATE TRIGGER IF NOT EXISTS memberAdvanced AFTER UPDATE OF reached ON players
    WHEN new.reached != old.reached BEGIN
        UPDATE teams SET score = score + new.reached - old.reached
        WHERE id = (SELECT team FROM members WHERE player = new.id);
    END;

    CREATE TABLE IF NOT EXISTS candidates (
        team INTEGER REFERENCES teams ON DELETE CASCADE, player INTEGER, PRIMARY KEY (team, player));
    CREATE INDEX IF NOT EXISTS candidatesByPlayer ON candidates (player);

    CREATE TABLE IF NOT EXISTS helps (
        player INTEGER REFERENCES members ON DELETE CASCADE,
        sender INTEGER,
        claimed INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (player, sender));

    CREATE TABLE IF NOT EXISTS messages (
        id INTEGER PRIMARY KEY,
        team INTEGER NOT NULL REFERENCES teams ON DELETE CASCADE,
        player INTEGER NOT NULL,
        time INTEGER NOT NULL,
        message TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS messagesOfTeam ON messages (team);

    -- The stand-in social network.
    CREATE TABLE IF NOT EXISTS socialTokens (
        hash TEXT PRIMARY KEY, account INTEGER NOT NULL, expires INTEGER NOT NULL) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS socialPermissions (
        account INTEGER, permission TEXT, PRIMARY KEY (account, permission)) WITHOUT ROWID;
)";

}  // namespace tilepop::server
