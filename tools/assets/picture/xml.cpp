/*
 * Wraps the XML parser with stricter checks and a few helpers for editing and printing. `parseXml`
 * is the way in, and its check for repeated attributes walks the tree with `forEachNode`.
 */
#include "assets/picture/xml.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>

namespace tilepop::assets {
namespace {

[[noreturn]] void failAt(std::string_view text, std::size_t offset, const std::string& reason) {
    throw std::runtime_error{fmt::format("line {}: {}", 1 + std::ranges::count(text.substr(0, offset), '\n'), reason)};
}

}  // namespace

pugi::xml_document parseXml(const std::string& text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) failAt(text, result.offset, result.description());

    // This parser lets a repeated attribute pass; the renderer does not, but no longer knows the source's lines.
    forEachNode(document, [&](pugi::xml_node node) {
        // The views point into the document's own names, which stay put during the walk.
        std::set<std::string_view> names;
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (names.insert(attribute.name()).second) continue;
            failAt(text, node.offset_debug(), fmt::format("<{}> has {} twice", node.name(), attribute.name()));
        }
    });
    return document;
}

std::string textOf(pugi::xml_node node) {
    std::ostringstream text;
    // Raw format adds no indentation or line breaks, which could show up as spaces in text.
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

// Removing first means that an old value is replaced and not doubled; the attribute moves to the
// end.
void setAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

// A parent comes before its children, in document order. The recursion goes as deep as the
// nesting.
void forEachNode(pugi::xml_node node, const std::function<void(pugi::xml_node)>& visit) {
    visit(node);
    for (const pugi::xml_node child : node.children()) forEachNode(child, visit);
}

}  // namespace tilepop::assets
