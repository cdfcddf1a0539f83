/*
 * Reads JSON through non-owning views and parses text into documents that own it. Each accessor
 * checks the type first and answers with an empty view, list or optional on a mismatch, so lookups
 * chain without checks between them. Views taken from a document point into its value and must not
 * outlive the last copy of that document.
 */
#include "engine/json.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace tilepop {
namespace {

constexpr int deepestNesting = 64;
constexpr double largestInteger = 1e9;
constexpr double largestInteger64 = 9007199254740992.0;

/// Copying and writing JSON recurse, so the depth is checked before anything is built.
bool nestedTooDeeply(std::string_view text) {
    // Brackets inside strings do not count. Depth 64 passes and the 65th open bracket is refused;
    // unbalanced or otherwise broken text is left for the parser to reject.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > deepestNesting) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

template <class Integer>
std::optional<Integer> roundedDown(std::optional<double> number, double limit) {
    // The limit is checked before the cast, because converting a double that the integer type
    // cannot hold is undefined. Rounding goes down, not towards zero: -2.5 gives -3.
    if (!number || std::abs(*number) > limit) return std::nullopt;
    return static_cast<Integer>(std::floor(*number));
}

}  // namespace

bool JsonView::exists() const {
    return !json().is_null();
}

bool JsonView::isObject() const {
    return json().is_object();
}

bool JsonView::isArray() const {
    return json().is_array();
}

JsonView JsonView::operator[](std::string_view key) const {
    if (!isObject()) return {};
    // A successful type check also proves that value_ is not null, since an absent view reads as
    // JSON null.
    const auto found = value_->find(key);
    return found == value_->end() ? JsonView{} : JsonView{*found};
}

JsonView JsonView::at(std::size_t index) const {
    return isArray() && index < value_->size() ? JsonView{(*value_)[index]} : JsonView{};
}

std::size_t JsonView::size() const {
    return json().is_structured() ? value_->size() : 0;
}

std::vector<JsonView> JsonView::items() const {
    if (!isArray()) return {};
    return {value_->begin(), value_->end()};
}

std::vector<JsonView::Member> JsonView::members() const {
    std::vector<Member> result;
    if (!isObject()) return result;
    // Taken by reference, because the keys are returned as string views into the object itself; a
    // copy would leave them dangling.
    for (const auto& [key, value] : value_->get_ref<const Json::object_t&>()) result.push_back({key, value});
    return result;
}

std::optional<bool> JsonView::flag() const {
    if (!json().is_boolean()) return std::nullopt;
    return value_->get<bool>();
}

std::optional<double> JsonView::number() const {
    // JSON text has no infinity or NaN, but a Json value built in code can hold them.
    if (!json().is_number() || !std::isfinite(value_->get<double>())) return std::nullopt;
    return value_->get<double>();
}

std::optional<int> JsonView::integer() const {
    return roundedDown<int>(number(), largestInteger);
}

std::optional<std::int64_t> JsonView::integer64() const {
    return roundedDown<std::int64_t>(number(), largestInteger64);
}

std::optional<std::string> JsonView::text() const {
    if (!json().is_string()) return std::nullopt;
    return value_->get<std::string>();
}

std::string JsonView::dump() const {
    // Compact, on one line. The default error handler would throw on invalid UTF-8.
    return json().dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& JsonView::json() const {
    static const Json null;
    return value_ ? *value_ : null;
}

JsonDocument::JsonDocument(Json value) : JsonDocument(std::make_shared<const Json>(std::move(value))) {}

// The base is initialised before root_, so the value is read before the pointer is moved from. The
// view points at the shared value, not into this object, and so stays valid in copies.
JsonDocument::JsonDocument(std::shared_ptr<const Json> value) : JsonView(*value), root_(std::move(value)) {}

std::optional<JsonDocument> JsonDocument::parse(std::string_view text) {
    if (nestedTooDeeply(text)) return std::nullopt;
    // With exceptions turned off, a syntax error comes back as a discarded value.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return JsonDocument(std::move(value));
}

}  // namespace tilepop
