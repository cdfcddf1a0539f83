/*
 * Lists the texts and pictures on the screen by walking the display tree from the stage, parents
 * before children and children in order. The walk carries down the transform to content
 * coordinates and the window that is still visible, and each leaf is described, clipped and added
 * to one shared list.
 */
#include "hosts/common/sight.hpp"

#include "engine/display/container.hpp"
#include "engine/display/image.hpp"
#include "engine/display/mesh.hpp"
#include "engine/display/snapshot.hpp"
#include "engine/engine.hpp"
#include "engine/text/text.hpp"

namespace tilepop::drive {
namespace {

// For a text 30 high, the centres must be less than 10 apart.
bool isCopyOf(const Seen& upper, const Seen& lower) {
    if (upper.kind != Seen::Kind::text || lower.kind != upper.kind || lower.name != upper.name) return false;
    return (upper.bounds.centre() - lower.bounds.centre()).length() < upper.bounds.height() / 3;
}

std::optional<Seen> describe(const Node& node) {
    if (const auto* text = dynamic_cast<const Text*>(&node)) return Seen{Seen::Kind::text, text->text()};
    if (const auto* image = dynamic_cast<const Image*>(&node)) return Seen{Seen::Kind::image, image->picture.path};
    if (const auto* mesh = dynamic_cast<const Mesh*>(&node)) return Seen{Seen::Kind::image, mesh->picture.path};
    return std::nullopt;
}

// The upper copy replaces the lower ones. The loop matters where two copies lie 12 apart, too far
// to match each other at a height of 30, and a third between them, 6 from each, replaces both.
void note(const Node& node, const Transform& toContent, const Rect& window, std::vector<Seen>& sights) {
    auto seen = describe(node);
    if (!seen || seen->name.empty()) return;
    seen->bounds = toContent.apply(*node.extent());
    seen->shown = seen->bounds.intersected(window);
    if (seen->shown.width() <= 0 || seen->shown.height() <= 0) return;

    while (!sights.empty() && isCopyOf(*seen, sights.back())) sights.pop_back();
    sights.push_back(std::move(*seen));
}

// A hidden or fully transparent node hides its whole subtree. The window is passed by value, so a
// clip narrows it for the node's descendants but not for its siblings.
void walk(const Node& node, const Transform& parentToContent, Rect window, std::vector<Seen>& sights) {
    if (!node.visible || node.alpha <= 0) return;
    const Transform toContent = parentToContent * node.toParent();
    const auto* group = dynamic_cast<const Group*>(&node);
    if (!group) return note(node, toContent, window, sights);

    const bool clips = dynamic_cast<const Container*>(group) || dynamic_cast<const Snapshot*>(group);
    if (clips) window = window.intersected(toContent.apply(*group->extent()));
    for (std::size_t i = 0; i < group->numChildren(); ++i) walk(group->child(i), toContent, window, sights);
}

}  // namespace

std::vector<Seen> lookAt(const Engine& engine) {
    std::vector<Seen> sights;
    walk(engine.stage, {}, engine.screen.visible(), sights);
    return sights;
}

}  // namespace tilepop::drive
