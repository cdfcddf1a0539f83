#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tilepop::server {

/// Thrown to end a request with an `error` word; its transaction is undone.
struct Refusal {
    std::string_view word = "invalid";
};

/// The parameters of a form-encoded body or query. A nested one is named as it travels: "stats[score]".
///
/// Every reader throws `Refusal` for a value that is missing, malformed or out of bounds.
class Form {
public:
    /// No amount is larger, so sums cannot overflow and the game can read every balance.
    static constexpr std::int64_t largest = 1'000'000'000;

    explicit Form(std::string_view encoded);

    bool has(std::string_view key) const { return fields_.contains(key); }

    /// UTF-8 of 1 to `longest` characters.
    std::string text(std::string_view key, int longest) const;
    /// The same, but an empty or missing text is nothing.
    std::optional<std::string> optionalText(std::string_view key, int longest) const;

    std::int64_t number(std::string_view key, std::int64_t least = -largest, std::int64_t most = largest) const;
    std::optional<std::int64_t> optionalNumber(std::string_view key, std::int64_t least = -largest) const;

    /// False when missing.
    bool flag(std::string_view key) const;

    /// The parts of a comma-separated value; none when it is empty or missing.
    std::vector<std::string> list(std::string_view key) const;

    std::vector<std::string> keys() const;

private:
    std::map<std::string, std::string, std::less<>> fields_;
};

}  // namespace tilepop::server
