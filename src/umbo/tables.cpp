/*
 * Works on JSON maps and lists through views and builds new containers for the results; only
 * `Array::shift` and `Array::pop` change the list they are given. `Object::assign` and
 * `Object::filter` go through `Params`, so they edit a copy of the members. `Object::dump` walks a
 * value recursively and leans on the helpers at the top for the wording of each entry.
 */
#include "umbo/tables.hpp"

#include "umbo/log.hpp"

#include <fmt/core.h>

namespace tilepop::umbo {
namespace {

bool isTable(JsonView value) {
    return value.isObject() || value.isArray();
}

std::string textOf(JsonView value) {
    if (isTable(value)) return value.isArray() ? "list" : "map";
    return value.text().value_or(value.dump());
}

// Meant for values that are not tables: once text and number are ruled out, anything that exists
// is taken for a boolean, so `dump` tests `isTable` first.
std::string_view typeOf(JsonView value) {
    if (value.text()) return "string";
    if (value.number()) return "number";
    return value.exists() ? "boolean" : "nil";
}

/// The members of a map, or the items of a list under their positions from 1.
std::vector<std::pair<std::string, JsonView>> entriesOf(JsonView table) {
    std::vector<std::pair<std::string, JsonView>> entries;
    for (const auto& [key, value] : table.members()) entries.emplace_back(key, value);
    // The size before each insertion gives the position, so the first item gets "1". This relies
    // on a value having either members or items, not both.
    for (const JsonView item : table.items()) entries.emplace_back(std::to_string(entries.size() + 1), item);
    return entries;
}

Value takeOut(List& list, List::iterator place) {
    // Copied before the erase, which destroys the element and invalidates `place`.
    Value item = *place;
    list.erase(place);
    return item;
}

}  // namespace

Value Object::assign(std::initializer_list<JsonView> maps) {
    Value merged = Params{};
    // Folds from left to right, each map laid over the result so far. A null in a later map
    // removes the key: {"a":1,"b":2} followed by {"b":null} leaves {"a":1}.
    for (const JsonView source : maps) merged = umbo::assign(merged, toParams(source));
    return merged;
}

Value Object::copy(JsonView value) {
    return value;
}

Params Object::map(JsonView object, const std::function<Value(JsonView, std::string_view)>& convert) {
    Params converted;
    for (const auto& [key, value] : object.members()) converted.emplace(key, convert(value, key));
    return converted;
}

Params Object::filter(JsonView object, const std::function<bool(JsonView, std::string_view)>& test) {
    Params members = toParams(object);
    std::erase_if(members, [&test](const auto& member) { return !test(member.second, member.first); });
    return members;
}

std::vector<std::string> Object::keys(JsonView object) {
    std::vector<std::string> names;
    for (const JsonView::Member& member : object.members()) names.emplace_back(member.key);
    return names;
}

List Object::values(JsonView object) {
    List list;
    for (const JsonView::Member& member : object.members()) list.emplace_back(member.value);
    return list;
}

void Object::dump(Log& log, JsonView value, const std::optional<std::string>& title, const std::string& indent) {
    const std::string rule(30, '-');
    const std::string head = indent + title.value_or(textOf(value));
    if (!isTable(value)) return log.print(fmt::format("{} {{ {}({}) }} {}", head, textOf(value), typeOf(value), rule));

    log.print(head + " { " + rule);
    for (const auto& [key, entry] : entriesOf(value)) {
        const std::string line = fmt::format("{}  {} : {}", indent, key, textOf(entry));
        log.print(isTable(entry) ? line : fmt::format("{} ({})", line, typeOf(entry)));
        // The key becomes the title of the nested listing, which is indented one tab deeper.
        if (isTable(entry)) dump(log, entry, key, indent + '\t');
    }
    log.print(head + " } " + rule);
}

Value Array::shift(List& list) {
    return list.empty() ? Value{} : takeOut(list, list.begin());
}

Value Array::pop(List& list) {
    return list.empty() ? Value{} : takeOut(list, list.end() - 1);
}

List Array::map(JsonView list, const std::function<Value(JsonView)>& convert) {
    List converted;
    for (const JsonView item : list.items()) converted.push_back(convert(item));
    return converted;
}

List Array::filter(JsonView list, const std::function<bool(JsonView)>& test) {
    // Goes through `map` so that the result has one entry for each item: keeping the numbers above
    // 2 in [1, 5, 2] gives [null, 5, null].
    return map(list, [&test](JsonView item) { return test(item) ? Value{item} : Value{}; });
}

List Array::concat(std::initializer_list<JsonView> lists) {
    List all;
    for (const JsonView list : lists) {
        // Ends the whole loop instead of skipping one list: [1], null, [2] gives just [1].
        if (!list.exists()) break;
        for (const JsonView item : list.items()) all.emplace_back(item);
    }
    return all;
}

}  // namespace tilepop::umbo
