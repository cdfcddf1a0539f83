#pragma once

#include "engine/geometry.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace tilepop {
class Engine;
class Node;
}  // namespace tilepop

namespace tilepop::monkey {

/// The objects that are shown and of which `wanted` holds, from the bottom to the top.
std::vector<Node*> shownNodes(Node& root, const std::function<bool(const Node&)>& wanted);

bool takesTouches(const Node& node);
/// An enabled button, or something else that waits for a tap.
bool isControl(const Node& node);

/// The middle of `node`, if it is on the screen and a touch there meets nothing else first.
std::optional<Vec2> reach(Engine& engine, const Node& node);

}  // namespace tilepop::monkey
