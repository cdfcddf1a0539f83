#pragma once

#include "engine/json.hpp"

#include <functional>
#include <map>

namespace tilepop::umbo {

class Value;

/// The members of a JSON object, such as the parameters of a request: `{{"loc", 2}, {"name", name}}`.
using Params = std::map<std::string, Value>;

/// A JSON value that is built without the JSON library. Copies share it, and it never changes.
class Value : public JsonDocument {
public:
    Value() = default;

    // NOLINTBEGIN(google-explicit-constructor): parameters are written as `{"level", 12}`.
    Value(bool flag);
    Value(int number);
    Value(std::int64_t number);
    Value(double number);
    Value(const char* text);
    Value(const std::string& text);
    Value(std::string_view text);
    Value(const JsonDocument& document) : JsonDocument{document} {}
    Value(const JsonView& view);
    /// Null members are left out.
    Value(const Params& members);
    Value(const std::map<std::string, int>& numbers);
    Value(const std::vector<Value>& items);
    template <class T>
    Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value()) {}
    // NOLINTEND(google-explicit-constructor)

    bool operator==(const Value& other) const;
};

/// A copy of an object's members; empty for anything else.
Params toParams(JsonView object);

/// An object with `members` laid over its own; a null member removes one.
Value assign(JsonView object, Params members);

/// An id as text, whether it came as a text or as a whole number.
std::optional<std::string> idText(JsonView id);

/// The answer to a request: always an object, with `error` when it failed.
class Reply : public JsonDocument {
public:
    Reply() = default;
    explicit Reply(const JsonDocument& document) : JsonDocument{document} {}

    static Reply failure(std::string_view error);
    /// The answer to a request that could not leave for want of a login.
    static Reply disconnected();

    /// "failed", "disconnected" or a word of the server; nothing on success.
    std::optional<std::string> error() const;
    bool isError() const;
};

/// A function that takes a `JsonView` serves too.
using OnReply = std::function<void(const Reply&)>;

}  // namespace tilepop::umbo
