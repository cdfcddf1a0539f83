#pragma once

#include "data/goods.hpp"
#include "engine/time.hpp"

namespace tilepop::team {

/// Of a player or a team.
using Id = std::int64_t;

/// In characters.
inline constexpr std::size_t longestName = 30;
inline constexpr std::size_t longestText = 140;

/// An open request for hearts: the id of each player who has helped, negative once that help was claimed.
using HelpRequest = std::vector<Id>;
inline constexpr std::size_t mostHelps = 3;

struct TeamRecord {
    Id id = 0;
    std::string name;
    std::string picture;  ///< The emblem: a frame of the team atlas.
    int count = 0;        ///< Members now.
    int size = 0;         ///< Members at most.
    std::optional<std::string> info;
    std::optional<Id> owner;
    int level = 1;  ///< What a player must have reached to join.
    bool closed = false;
    int requests = 0;  ///< Players who wait to be let in.
    int online = 1;
    int wins = 0;
    int helps = 0;
    int score = 0;
    int rank = 0;  ///< In a top list.
};

enum class Relation { none, candidate, member, owner };

/// The player, as the server sees them.
struct OwnRecord {
    std::optional<Id> uid;
    Relation status = Relation::none;  ///< To the team that the reply is about.
    std::optional<Id> team;
    std::optional<HelpRequest> help;
};

/// A member, or a player who asks to become one.
struct Member {
    Id uid = 0;
    int rank = 0;
    int level = 1;
    int helps = 0;  ///< Hearts sent.
    std::optional<HelpRequest> help;
};
using Members = std::vector<Member>;

struct Message {
    Id uid = 0;
    EpochSeconds time = 0;
    std::string message;
};
using Chat = std::vector<Message>;

// The replies. What is missing or of the wrong type reads as its default, and other players' texts as one plain line.

/// One team, as it appears to the player.
struct TeamView {
    std::optional<TeamRecord> team;
    OwnRecord me;
    std::optional<Members> list;
    Chat chat;

    static TeamView read(JsonView reply);

    bool isMe(Id uid) const { return me.uid == uid; }
    bool isOwner(Id uid) const { return team && team->owner == uid; }
    bool ownedByMe() const { return me.uid && isOwner(*me.uid); }
};

/// A top list, or what a search has found.
struct TeamList {
    std::optional<std::vector<TeamRecord>> list;
    int count = 0;  ///< Of the whole top list, of which `list` may be the beginning.
    OwnRecord me;

    static TeamList read(JsonView reply);
};

/// The answer to an action. Besides `status`, each action fills in what it has to tell.
struct Outcome {
    std::string status;
    Members list;                     ///< The players who ask to join.
    std::optional<HelpRequest> help;  ///< The player's own request afterwards.
    std::optional<RewardMap> reward;
    std::optional<int> helps;  ///< The hearts that the player has sent, when this one counted.
    std::optional<Chat> data;
    Owed owed;  ///< The ledger's entry of what it grants.

    static Outcome read(JsonView reply);

    bool ok() const { return status == "ok"; }
};

}  // namespace tilepop::team
