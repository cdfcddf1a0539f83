/*
 * Takes a skeleton's SVG drawing apart into one complete SVG per part. The frame comes from the
 * root element; then each top-level group with an id is expanded into its variants, and each
 * variant is copied alone into a new document, to which the kit adds what it uses. All the copies
 * keep the root's attributes, so the parts share one coordinate system.
 */
#include "assets/skeleton/figure.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace tilepop::assets {
namespace {

Figure frameOf(pugi::xml_node root) {
    Figure figure{.density = root.attribute("data-scale").as_double(1)};
    std::string viewBox = root.attribute("viewBox").value();
    // The numbers may be separated by commas, which the stream would stop at.
    std::ranges::replace(viewBox, ',', ' ');
    // What cannot be read ends up as 0, so a missing view box, or a short one such as `0 0 100`,
    // fails the check below.
    std::istringstream{viewBox} >> figure.left >> figure.top >> figure.width >> figure.height;
    if (figure.width <= 0 || figure.height <= 0) throw std::runtime_error{"<svg> needs a viewBox"};
    if (figure.density <= 0) throw std::runtime_error{"data-scale must be above 0"};
    return figure;
}

/// The root with its style sheets and `part` alone; what the part uses is fetched afterwards.
pugi::xml_document isolate(pugi::xml_node root, pugi::xml_node part) {
    pugi::xml_document document;
    pugi::xml_node copy = document.append_child(root.name());
    for (const pugi::xml_attribute attribute : root.attributes()) copy.append_copy(attribute);
    for (const pugi::xpath_node style : root.select_nodes(".//style")) copy.append_copy(style.node());
    // The part goes last, because `readFigure` finds it as the last child.
    copy.append_copy(part);
    return document;
}

}  // namespace

Figure readFigure(const Path& drawing, const Kit& kit) {
    const pugi::xml_document document = parseXml(readFile(drawing));
    const pugi::xml_node root = document.document_element();
    Figure figure = frameOf(root);
    // Set before any part is isolated, so that each copy inherits a size equal to its view box.
    setAttribute(root, "width", fmt::to_string(figure.width));
    setAttribute(root, "height", fmt::to_string(figure.height));
    const Definitions own = definitionsIn(root);

    std::set<std::string> names;
    for (const pugi::xml_node group : root.children("g")) {
        const std::string pattern = group.attribute("id").value();
        // A group without an id is not a part and is left out of the figure.
        if (pattern.empty()) continue;
        for (const Variant& variant : kit.takeVariants(group, pattern)) {
            const std::string name = variant.name(pattern);
            // Names must be unique across the whole drawing, variants included, since the skeleton
            // finds its parts by name.
            if (!names.insert(name).second) throw std::runtime_error{"two parts are named " + name};
            const pugi::xml_document alone = isolate(root, group);
            // A part may well be named after what it takes from the kit, and must not be mistaken for it.
            alone.document_element().last_child().remove_attribute("id");
            Definitions nearby = own;
            // Without its own entry here, a group that uses a kit item of the same name does not
            // find itself in place of that item.
            nearby.erase(pattern);
            figure.parts.push_back({
                .name = name,
                .page = group.attribute("data-page").as_int(1),
                .svg = textOf(kit.complete(alone.document_element(), variant, nearby)),
            });
        }
    }
    return figure;
}

}  // namespace tilepop::assets
