#pragma once

#include "engine/json.hpp"

#include <concepts>
#include <filesystem>
#include <functional>
#include <variant>

namespace tilepop::server {

/// A row's id: a player's, a team's or a tournament's.
using Id = std::int64_t;

/// The SQLite database. Rows come back as JSON objects without their null columns, so that a query whose columns
/// bear the names of the wire format is a reply as it stands.
class Database {
public:
    /// A value bound to a "?".
    struct Value {
        // NOLINTBEGIN(google-explicit-constructor): values are bound as a list, `{id, name}`.
        Value(std::integral auto number) : content{static_cast<std::int64_t>(number)} {}
        Value(std::string text) : content{std::move(text)} {}
        template <class T>
        Value(const std::optional<T>& maybe) {
            if (maybe) content = Value{*maybe}.content;
        }
        // NOLINTEND(google-explicit-constructor)

        std::variant<std::monostate, std::int64_t, std::string> content;
    };
    using Values = std::initializer_list<Value>;

    /// Only a literal converts to it, which keeps anything a caller sent out of a statement's text.
    struct Sql {
        // NOLINTNEXTLINE(google-explicit-constructor): a call takes the literal itself.
        consteval Sql(const char* literal) : text{literal} {}
        const char* text;
    };

    /// Opens the database in `folder`, making both when needed; without a folder it lives in memory.
    explicit Database(const std::filesystem::path& folder);
    ~Database();

    /// Runs `work` alone and waits for it; when it throws, it is undone. Everything below belongs inside.
    void transact(const std::function<void()>& work);

    Json rows(Sql sql, Values values = {});
    /// The first row; null when there is none.
    Json row(Sql sql, Values values = {});
    /// The only column of the first row; nothing when there is no row or the column is null.
    std::optional<std::int64_t> number(Sql sql, Values values = {});
    /// Returns whether a row was changed.
    bool run(Sql sql, Values values = {});

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

}  // namespace tilepop::server
