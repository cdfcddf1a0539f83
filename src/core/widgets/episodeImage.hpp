#pragma once

#include "engine/display/group.hpp"

namespace tilepop {

class Ui;

enum class Backdrop { menu, level };

/// The art of an episode over the whole screen, with a shade between the bars.
Group& getEpisodeImage(Ui& ui, Group& parent, int episode, Backdrop backdrop = Backdrop::menu);

}  // namespace tilepop
