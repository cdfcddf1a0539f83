#pragma once

#include "core/windows/modalWnd.hpp"
#include "utils/ui/skeletonObject.hpp"

namespace tilepop {

/// The centre of the circle that a hero appears in, from the centre of its window.
inline constexpr Vec2 heroCircleCentre{0, -80};

void addHeroCircle(Ui& ui, ModalWnd& window);

/// The hero springs up from behind the white panel with "<animation>_in", and stays in "<animation>_loop".
SkeletonObject& bringInHero(Ui& ui, ModalWnd& window, const std::string& hero, const std::string& animation);

}  // namespace tilepop
