/*
 * Builds JSON values from plain C++ types and reads failures out of replies. The constructors of
 * `Value` each make a finished document, with two helpers converting the containers. `toParams`
 * goes the other way, so `assign` can edit members as a map and turn it back into a value.
 */
#include "umbo/value.hpp"

#include <nlohmann/json.hpp>

namespace tilepop::umbo {
namespace {

Json objectOf(const Params& members) {
    Json object = Json::object();
    for (const auto& [key, value] : members) {
        if (value.exists()) object[key] = value.json();
    }
    return object;
}

Json listOf(const std::vector<Value>& items) {
    Json list = Json::array();
    // Nulls stay here, unlike in `objectOf`, because leaving one out would move the later items to
    // other positions.
    for (const Value& item : items) list.push_back(item.json());
    return list;
}

}  // namespace

Value::Value(bool flag) : JsonDocument(Json(flag)) {}
Value::Value(int number) : JsonDocument(Json(number)) {}
Value::Value(std::int64_t number) : JsonDocument(Json(number)) {}
Value::Value(double number) : JsonDocument(Json(number)) {}
// Without this overload a string literal would become a `bool`, as the built-in pointer conversion
// beats one to `std::string`.
Value::Value(const char* text) : JsonDocument(Json(text)) {}
Value::Value(const std::string& text) : JsonDocument(Json(text)) {}
Value::Value(std::string_view text) : Value(std::string{text}) {}
Value::Value(const JsonView& view) : JsonDocument(view.json()) {}
Value::Value(const Params& members) : JsonDocument(objectOf(members)) {}
Value::Value(const std::map<std::string, int>& numbers) : JsonDocument(Json(numbers)) {}
Value::Value(const std::vector<Value>& items) : JsonDocument(listOf(items)) {}

bool Value::operator==(const Value& other) const {
    return json() == other.json();
}

Params toParams(JsonView object) {
    Params members;
    for (const JsonView::Member& member : object.members()) members.emplace(member.key, member.value);
    return members;
}

Value assign(JsonView object, Params members) {
    // `merge` takes just the keys that `members` lacks, which is why its own values win. A null in
    // `members` thus blocks the old value, and is itself dropped by `objectOf` on the conversion
    // to `Value`.
    members.merge(toParams(object));
    return members;
}

std::optional<std::string> idText(JsonView id) {
    if (const auto number = id.integer64()) return std::to_string(*number);
    return id.text();
}

Reply Reply::failure(std::string_view error) {
    return Reply{Value{Params{{"error", error}}}};
}

Reply Reply::disconnected() {
    return Reply{Value{Params{{"isError", true}, {"error", "disconnected"}}}};
}

std::optional<std::string> Reply::error() const {
    const JsonView word = (*this)["error"];
    // An `error` of false does not count as a failure, but any other value that is not null does;
    // one that is not text is reported as "failed".
    const bool failed = isError() || (word.exists() && word.flag() != false);
    if (!failed) return std::nullopt;
    return word.text().value_or("failed");
}

bool Reply::isError() const {
    return (*this)["isError"].flag().value_or(false);
}

}  // namespace tilepop::umbo
