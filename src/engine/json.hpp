#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tilepop {

using Json = nlohmann::json;

/// A tolerant look at JSON that came from outside: whatever is missing or of the wrong type reads as absent, so
/// `reply["me"]["rank"].integer().value_or(0)` is safe whatever the reply holds. It does not own the value.
class JsonView {
public:
    struct Member;

    JsonView() = default;
    JsonView(const Json& value) : value_{&value} {}  // NOLINT(google-explicit-constructor): a view of it, as it is.

    /// False for what is absent or null.
    bool exists() const;
    bool isObject() const;
    bool isArray() const;

    JsonView operator[](std::string_view key) const;
    /// The item of a list, from 0.
    JsonView at(std::size_t index) const;
    /// The number of items or members.
    std::size_t size() const;
    std::vector<JsonView> items() const;
    /// In the order of their keys.
    std::vector<Member> members() const;

    std::optional<bool> flag() const;
    std::optional<double> number() const;
    /// A number rounded down; absent beyond a thousand million either way, so that sums of two cannot overflow.
    std::optional<int> integer() const;
    /// The same for times and ids; absent beyond 2^53.
    std::optional<std::int64_t> integer64() const;
    std::optional<std::string> text() const;

    /// The value as JSON text; bytes that are not UTF-8 are replaced.
    std::string dump() const;
    /// The value itself; null when absent.
    const Json& json() const;

private:
    const Json* value_ = nullptr;
};

struct JsonView::Member {
    std::string_view key;
    JsonView value;
};

/// Parsed JSON that keeps its value alive; copies share it.
class JsonDocument : public JsonView {
public:
    JsonDocument() = default;
    explicit JsonDocument(Json value);

    /// Nothing for a text that is not JSON, or that is nested too deeply to be walked safely.
    static std::optional<JsonDocument> parse(std::string_view text);

private:
    explicit JsonDocument(std::shared_ptr<const Json> value);

    std::shared_ptr<const Json> root_;
};

}  // namespace tilepop
