#pragma once

#include "core/windows/modalWnd.hpp"

namespace tilepop {

struct HeroWndOptions {
    int hero = 1;
    std::optional<Vec2> position;
    Image* fade = nullptr;
    OpeningStyle style = OpeningStyle::pop;
    Millis delay = 1ms;  ///< From the opening to the hero's entrance.
    /// Each time a picker closes, also when an arrow replaces it.
    Callback onclose;
    /// After that, when the player is done; the dim layer may be handed on.
    std::function<void(Image& fade)> onhero;
};

/// Opens the hero picker, which shows one hero at a time.
ModalWnd& createHeroWnd(Shell& shell, Group& parent, const HeroWndOptions& options);

}  // namespace tilepop
