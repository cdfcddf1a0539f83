#pragma once

#include <functional>

namespace tilepop {

class Engine;
class Group;

/// A picture is decoded when it is first drawn, and a large one would stall the window or the move that brings it.
/// So the large sheets are drawn once, one by one, behind `cover`, which must hide its origin and stand still.
/// `uncover` brings back what was hidden under the cover to keep it out of the first frame; it runs first.
void warmUpPictures(Engine& engine, Group& cover, std::function<void()> uncover);

}  // namespace tilepop
