#pragma once

#include <pugixml.hpp>

#include <functional>
#include <string>

namespace tilepop::assets {

/// Throws, naming the line, when the text is not well formed.
pugi::xml_document parseXml(const std::string& text);

std::string textOf(pugi::xml_node node);

void setAttribute(pugi::xml_node element, const char* name, const std::string& value);

/// Visits `node` and everything in it.
void forEachNode(pugi::xml_node node, const std::function<void(pugi::xml_node)>& visit);

}  // namespace tilepop::assets
