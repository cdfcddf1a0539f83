/*
 * Looks up each listed country code in a folder of SVG files and stores the whole drawing as text
 * in a variant's field, so that a drawing can place it by naming that field.
 */
#include "assets/picture/flags.hpp"

#include "assets/picture/xml.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace tilepop::assets {
namespace {

constexpr const char* collection = "/usr/share/iso-flags-svg/country-squared";

std::string flagOf(std::string code) {
    // Only this copy is lowered: "FR" reads fr.svg, while the variant keeps the key "FR".
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const pugi::xml_document document = parseXml(readFile(Path{collection} / (code + ".svg")));
    const pugi::xml_node root = document.document_element();
    // This must come before width and height turn into 100%, while the real size is still known:
    // 512 by 512 gives "0 0 512 512". Without a viewBox the shapes would not scale.
    if (!root.attribute("viewBox")) {
        const double width = root.attribute("width").as_double();
        const double height = root.attribute("height").as_double();
        setAttribute(root, "viewBox", fmt::format("0 0 {} {}", width, height));
    }
    setAttribute(root, "width", "100%");
    setAttribute(root, "height", "100%");
    return textOf(root);
}

}  // namespace

VariantTable readFlags(const Path& sheetList) {
    VariantTable flags;
    for (const std::string& code :
         nlohmann::json::parse(readFile(sheetList)).value("flags", std::vector<std::string>{})) {
        flags.push_back({.key = code, .fields = {{"key", code}, {"flag", flagOf(code)}}});
    }
    return flags;
}

}  // namespace tilepop::assets
