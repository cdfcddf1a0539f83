#pragma once

#include "umbo/value.hpp"

/// The framework's functions on JSON maps and lists. `push`, `unshift`, `any` and `all` are the standard library's.
namespace tilepop::umbo {

class Log;

using List = std::vector<Value>;

namespace Object {

/// The members of all the maps; a later one wins a key.
Value assign(std::initializer_list<JsonView> maps);
/// A deep copy, which outlives the document that it was taken from.
Value copy(JsonView value);

Params map(JsonView object, const std::function<Value(JsonView value, std::string_view key)>& convert);
Params filter(JsonView object, const std::function<bool(JsonView value, std::string_view key)>& test);
std::vector<std::string> keys(JsonView object);
List values(JsonView object);

/// Lists a value, and all that is nested in it, through plain printing.
void dump(Log& log, JsonView value, const std::optional<std::string>& title = {}, const std::string& indent = {});

}  // namespace Object

namespace Array {

/// These take the first and the last item out; null for an empty list.
Value shift(List& list);
Value pop(List& list);

List map(JsonView list, const std::function<Value(JsonView item)>& convert);
/// The items that pass stay where they are, and the places of the others are null.
List filter(JsonView list, const std::function<bool(JsonView item)>& test);
/// Stops at the first list that is null.
List concat(std::initializer_list<JsonView> lists);

}  // namespace Array

}  // namespace tilepop::umbo
