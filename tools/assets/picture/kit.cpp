/*
 * Makes drawings self-contained. The constructor gathers shared elements and tables of variants,
 * and afterwards a `Kit` is only read. For each drawing, `takeVariants` comes first and yields the
 * rows to draw; `complete` then fills in one row and copies in the elements that the result refers
 * to. `References` drives that copying, since a borrowed element may itself refer to others.
 */
#include "assets/picture/kit.hpp"

#include "assets/picture/flags.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>
#include <stdexcept>

namespace tilepop::assets {
namespace {

/// Keeps account of the ids that a growing document defines and uses.
class References {
public:
    void scan(pugi::xml_node root) {
        forEachNode(root, [this](pugi::xml_node node) {
            // The text of nodes counts too, because a <style> element can hold url(#id).
            scanUrls(node.value());
            for (const pugi::xml_attribute attribute : node.attributes()) scan(attribute.name(), attribute.value());
        });
    }

    /// An id that is used and not defined.
    std::optional<std::string> missing() const {
        for (const std::string& id : used_) {
            if (!defined_.contains(id)) return id;
        }
        return std::nullopt;
    }

private:
    void scan(std::string_view name, std::string_view value) {
        if (name == "id") defined_.emplace(value);
        // The ending covers both "href" and "xlink:href". Links without a leading # point outside
        // the document and need no definition.
        if (name.ends_with("href") && value.starts_with('#')) used_.emplace(value.substr(1));
        scanUrls(value);
    }

    // One value can hold several references: "url(#a) url(#b)" uses a and b.
    void scanUrls(std::string_view text) {
        constexpr std::string_view opening = "url(#";
        for (auto start = text.find(opening); start != std::string_view::npos; start = text.find(opening)) {
            text.remove_prefix(start + opening.size());
            used_.emplace(text.substr(0, text.find(')')));
        }
    }

    std::set<std::string> defined_;
    std::set<std::string> used_;
};

// An exact id wins over a pattern. With the key "red", the id "glow-red" also matches a definition
// called "glow-${key}". The result points into `definitions`, which must not change while it is in
// use.
const std::string* findDefinition(const Definitions& definitions, const std::string& id, const Variant& variant) {
    if (const auto found = definitions.find(id); found != definitions.end()) return &found->second;
    for (const auto& [pattern, text] : definitions) {
        // `fill` and not `fillAll`, since most patterns may name fields that this variant lacks,
        // and those must simply fail to match.
        if (variant.fill(pattern) == id) return &text;
    }
    return nullptr;
}

}  // namespace

Definitions definitionsIn(pugi::xml_node root) {
    Definitions definitions;
    forEachNode(root, [&](pugi::xml_node node) {
        // The root is left out, or a reference to it would borrow a whole file. Of two equal ids
        // the first stays, as `emplace` does not overwrite.
        if (const auto id = node.attribute("id"); id && node != root) definitions.emplace(id.value(), textOf(node));
    });
    return definitions;
}

Kit::Kit(const Plan& plan) {
    const Path folder = plan.project / "res/kit";
    for (const Path& file : filesBelow(folder, ".svg")) {
        plan.problems.attempt(plan.nameOf(file), [&] { addDefinitions(file); });
    }
    if (const Path file = folder / "palettes.json"; exists(file)) {
        plan.problems.attempt(plan.nameOf(file), [&] { addTables(file); });
    }
    if (const Path file = plan.project / "res/sheets.json"; exists(file)) {
        // Read last, so these flags replace a table called "flags" from palettes.json.
        plan.problems.attempt(plan.nameOf(file), [&] { tables_["flags"] = readFlags(file); });
    }
}

VariantTable Kit::takeVariants(pugi::xml_node element, const std::string& name) const {
    // A copy, because the attribute's own text goes away with the attribute.
    const std::string table = element.attribute("data-variants").value();
    element.remove_attribute("data-variants");
    // The two sides are equal in both bad cases: a % without a table, and a table without a %.
    if (table.empty() == (name.find('%') != std::string::npos)) {
        throw std::runtime_error{fmt::format("\"{}\" needs both a % in its name and data-variants, or neither", name)};
    }
    if (table.empty()) return {Variant{}};
    // A brace marks a table written in the attribute itself; other text is the name of a table of
    // the kit.
    if (table.find('{') != std::string::npos) return readVariantTable(nlohmann::json::parse(table));
    const auto found = tables_.find(table);
    if (found == tables_.end()) throw std::runtime_error{"the kit has no table of variants \"" + table + '"'};
    return found->second;
}

pugi::xml_document Kit::complete(pugi::xml_node drawing, const Variant& variant, const Definitions& nearby) const {
    // Filling works on text before parsing, so a value may be a whole element, such as a flag. The
    // drawing itself stays as it is for the next variant.
    pugi::xml_document document = parseXml(variant.fillAll(textOf(drawing)));
    pugi::xml_node root = document.document_element();
    setAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
    setAttribute(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    pugi::xml_node borrowed = root.append_child("defs");

    References references;
    references.scan(root);
    // Each pass defines one missing id and may bring new uses. Elements that refer to each other
    // end the loop too: once a and b are both borrowed, neither is missing.
    while (const auto id = references.missing()) {
        const std::string* text = findDefinition(nearby, *id, variant);
        if (!text) text = findDefinition(definitions_, *id, variant);
        if (!text) throw std::runtime_error{fmt::format("#{} is neither in the drawing nor in the kit", *id)};
        pugi::xml_node element = borrowed.append_copy(parseXml(variant.fillAll(*text)).document_element());
        setAttribute(element, "id", *id);
        references.scan(element);
    }
    return document;
}

void Kit::addDefinitions(const Path& file) {
    Definitions added = definitionsIn(parseXml(readFile(file)).document_element());
    // `merge` moves only the ids that are new, so whatever remains in `added` was taken by an
    // earlier file, whose definition stays.
    definitions_.merge(added);
    if (!added.empty()) throw std::runtime_error{fmt::format("another file of the kit has #{}", added.begin()->first)};
}

void Kit::addTables(const Path& file) {
    const auto tables = nlohmann::json::parse(readFile(file));
    for (const auto& [name, table] : tables.items()) tables_[name] = readVariantTable(table);
}

}  // namespace tilepop::assets
