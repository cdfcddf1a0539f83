#pragma once

#include "scenes/team/records.hpp"

namespace tilepop::team {

/// No button selects `edit`, which shows the form in the tab's own area.
enum class Tab { team, top, search, edit };

/// The global event that has the team page build a tab anew.
struct TabRequest {
    std::optional<Tab> name;  ///< By default the current one.
    /// The page to show under that tab, in place of its own.
    std::optional<Tab> alternative;
};

enum class CardType { full, brief };

/// What the overlays about one team are opened with.
struct OverlayParams {
    Id id = 0;
    CardType type = CardType::full;
};

inline constexpr Millis overlayFade = 200ms;

}  // namespace tilepop::team
