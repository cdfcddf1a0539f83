/*
 * Works out what a player could touch: a walk down the tree gathers the shown nodes of a wanted
 * kind, and a hit test then tells whether a touch would get through to one of them.
 */
#include "monkey/aim.hpp"

#include "engine/engine.hpp"
#include "utils/ui/button.hpp"

namespace tilepop::monkey {
namespace {

void collect(Node& node, const std::function<bool(const Node&)>& wanted, std::vector<Node*>& found) {
    // A hidden group hides its whole branch, so its children are not looked at.
    if (!node.visible || node.alpha <= 0) return;
    if (wanted(node)) found.push_back(&node);
    if (const auto* group = dynamic_cast<const Group*>(&node)) {
        for (std::size_t i = 0; i < group->numChildren(); ++i) collect(group->child(i), wanted, found);
    }
}

}  // namespace

std::vector<Node*> shownNodes(Node& root, const std::function<bool(const Node&)>& wanted) {
    std::vector<Node*> found;
    collect(root, wanted, found);
    return found;
}

bool takesTouches(const Node& node) {
    return node.onTouch || node.onTap;
}

bool isControl(const Node& node) {
    if (!takesTouches(node)) return false;
    const auto* button = dynamic_cast<const Button*>(&node);
    // For a button its enabled state decides, whether or not it has an `onTap`.
    return button ? button->enabled() : static_cast<bool>(node.onTap);
}

std::optional<Vec2> reach(Engine& engine, const Node& node) {
    // Aims at the middle of the visible part: a node from -40 to 60 on a screen that starts at 0
    // is touched at 30.
    const Rect shown = node.contentBounds().intersected(engine.screen.visible());
    if (shown.width() <= 0 || shown.height() <= 0) return std::nullopt;

    std::vector<Node*> hits;
    engine.stage.collectHits(shown.centre(), hits);
    for (const Node* hit : hits) {
        // A hit on a label inside a button belongs to the button, so the search climbs to the
        // first holder that takes touches. A hit without such a holder lets the touch through to
        // the next one.
        for (const Node* holder = hit; holder; holder = holder->parent()) {
            if (holder == &node) return shown.centre();
            if (takesTouches(*holder)) return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace tilepop::monkey
