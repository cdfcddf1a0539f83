#pragma once

#include "server/api/call.hpp"

/// What the team methods share.
namespace tilepop::server {

inline constexpr int teamSize = 30;
/// In characters, for descriptions and messages.
inline constexpr int longestTeamText = 140;

inline std::optional<Id> teamOf(const Call& call, Id player) {
    return call.database.number("SELECT team FROM members WHERE player = ?", {player});
}

inline bool callerOwns(const Call& call, Id team) {
    return call.database.number("SELECT owner FROM teams WHERE id = ?", {team}) == call.player;
}

/// A member's request for hearts as the ids of those who helped, negative once claimed; null without an open one.
Json helpRequestOf(const Call& call, Id player);

/// The team's latest messages, oldest first.
Json chatOf(const Call& call, Id team);

}  // namespace tilepop::server
