#pragma once

#include "server/api/call.hpp"

/// The methods that need a login, under the names they have on the wire.
///
/// The game credits every reward itself and reports it as an increment, so a method only names a reward.
namespace tilepop::server::methods {

// player.cpp
Json data(const Call& call);
Json powerups(const Call& call);
Json config(const Call& call);
Json configs(const Call& call);
Json devReset(const Call& call);

// hearts.cpp
Json status(const Call& call);
Json hearts(const Call& call);

// names.cpp
Json setName(const Call& call);
Json getNames(const Call& call);
Json teamNames(const Call& call);
Json friends(const Call& call);

// levels.cpp
Json incLevelCount(const Call& call);
Json setLevels(const Call& call);
Json getLevelRate(const Call& call);
Json getFriendsLevels(const Call& call);

// achieves.cpp
Json achieves(const Call& call);

// orders.cpp
Json order(const Call& call);
Json offers(const Call& call);

// tournaments.cpp
Json cPing(const Call& call);
Json cList(const Call& call);
Json cFin(const Call& call);
Json cFix(const Call& call);
Json cData(const Call& call);
Json tourList(const Call& call);

// teamViews.cpp
Json teamData(const Call& call);
Json teamInfo(const Call& call);
Json teamSearch(const Call& call);
Json teamTop(const Call& call);

// teamMembership.cpp
Json teamCreate(const Call& call);
Json teamUpdate(const Call& call);
Json teamJoin(const Call& call);
Json teamLeave(const Call& call);
Json teamCancel(const Call& call);
Json teamAdmin(const Call& call);

// teamHelp.cpp, teamChat.cpp
Json teamHelp(const Call& call);
Json teamChat(const Call& call);

}  // namespace tilepop::server::methods
