#pragma once

#include "data/storage.hpp"

/// The player's data, which is exchanged with the server: `data.get(udata::gold)`.
namespace tilepop::udata {

constexpr StorageKey<int> gold{"gold", 100};
constexpr StorageKey<int> power{"power", 0};      ///< The step of the win-streak bar, 0 to `powerSteps`.
constexpr StorageKey<int> hero{"hero", 1};        ///< The place of the current hero in the hero list.
constexpr StorageKey<int> level{"level", 1};      ///< The next level to play.
constexpr StorageKey<int> changes{"changes", 0};  ///< How often the player changed their name.

constexpr int powerSteps = 4;

}  // namespace tilepop::udata

/// The settings of this device: `data.misc().set(ulocal::new_hero, 2)`.
namespace tilepop::ulocal {

constexpr StorageKey<std::string> uid{"uid"};
constexpr StorageKey<std::string> name{"name"};
constexpr StorageKey<std::string> picture{"picture"};
constexpr StorageKey<std::string> player_name{"player_name", "Player"};
constexpr StorageKey<int> current_hero{"current_hero", 1};
constexpr StorageKey<int> current_episode{"current_episode", 1};
/// A number only until the player chooses; `Data::notifications` reads and writes it.
constexpr StorageKey<int> notifications_active{"notifications_active", 1};
constexpr StorageKey<int> sound_active{"sound_active", 1};
constexpr StorageKey<int> music_active{"music_active", 1};
constexpr StorageKey<int> wait_update{"wait_update", 0};            ///< 1 once the last level there is has been won.
constexpr StorageKey<int> new_hero{"new_hero", 0};                  ///< A hero unlocked and not yet looked at.
constexpr StorageKey<int> power_bar_status{"power_bar_status", 0};  ///< 1 from a level's start to its result.
constexpr StorageKey<int> team{"team", 0};                          ///< The id of the player's team.
constexpr StorageKey<bool> team_alert{"team_alert"};
constexpr StorageKey<bool> rate_done{"rate_done"};
constexpr StorageKey<int> rate_last{"rate_last", 1};
constexpr StorageKey<bool> TOS{"_TOS_"};  ///< The terms were accepted.

}  // namespace tilepop::ulocal
