/*
 * Wraps one SQLite connection and gives query results as JSON. The calls share a cache of prepared
 * statements, which are reset and bound anew for each use. rows does the reading, row takes its
 * first result and number the value in that, while run executes statements that return nothing.
 * transact passes its work to the worker and commits it as a whole.
 */
#include "server/base/database.hpp"

#include "server/base/schema.hpp"
#include "server/base/worker.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <nlohmann/json.hpp>

#include <unordered_map>

namespace tilepop::server {
namespace {

// With the write-ahead log a commit survives the death of the process without waiting for the disk. A checkpoint
// does wait, and so does every call behind it, so the log may grow to 80 MB between two of them instead of 4.
constexpr const char* settings = R"(
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA wal_autocheckpoint = 20000;
    PRAGMA foreign_keys = ON;
    PRAGMA cache_size = -65536;
)";

std::string fileIn(const std::filesystem::path& folder) {
    // Without a folder the database lives in memory and ends with the connection.
    if (folder.empty()) return ":memory:";
    std::filesystem::create_directories(folder);
    return folder / "tilepop.sqlite";
}

Json currentRow(const SQLite::Statement& statement) {
    Json row = Json::object();
    for (int i = 0; i < statement.getColumnCount(); ++i) {
        const SQLite::Column column = statement.getColumn(i);
        // A NULL column gets no key at all, and neither does a real or a blob. Callers rely on
        // this when they test with contains, and so does number.
        if (column.isInteger()) row[column.getName()] = column.getInt64();
        if (column.isText()) row[column.getName()] = column.getString();
    }
    return row;
}

}  // namespace

struct Database::Connection {
    explicit Connection(const std::string& file) : sqlite{file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE} {}

    SQLite::Statement& prepared(Sql sql, Values values) {
        // The cache compares the address of the text and not its characters, so the text must
        // outlive the connection unchanged, as a string literal does. The statement is compiled
        // only when the address is new.
        SQLite::Statement& statement = statements.try_emplace(sql.text, sqlite, sql.text).first->second;
        // SQLite refuses to bind to a statement that is still running, as one may be after an
        // exception.
        statement.tryReset();
        int index = 0;
        for (const Value& value : values) {
            // Binding NULL first clears the value of the last use, and it stays for a value that
            // is neither number nor text.
            statement.bind(++index);
            if (const auto* number = std::get_if<std::int64_t>(&value.content)) statement.bind(index, *number);
            if (const auto* text = std::get_if<std::string>(&value.content)) statement.bind(index, *text);
        }
        return statement;
    }

    // Members are destroyed in reverse order, so the worker and the statements go before the
    // connection that they use.
    SQLite::Database sqlite;
    std::unordered_map<const char*, SQLite::Statement> statements;
    Worker worker;
};

Database::Database(const std::filesystem::path& folder) : connection_{std::make_unique<Connection>(fileIn(folder))} {
    // These run outside a transaction, since SQLite ignores a change of foreign_keys within one
    // and cannot switch to WAL there.
    connection_->sqlite.exec(settings);
    transact([this] { connection_->sqlite.exec(schema); });
}

Database::~Database() = default;

void Database::transact(const std::function<void()>& work) {
    connection_->worker.run([&] {
        // If the work throws, commit is skipped and the destructor rolls everything back. The work
        // must not call transact itself, since SQLite does not nest transactions.
        SQLite::Transaction transaction{connection_->sqlite};
        work();
        transaction.commit();
    });
}

Json Database::rows(Sql sql, Values values) {
    SQLite::Statement& statement = connection_->prepared(sql, values);
    // All rows are copied out before the return, so a caller may run the same statement again
    // while going through them.
    Json found = Json::array();
    while (statement.executeStep()) found.push_back(currentRow(statement));
    return found;
}

Json Database::row(Sql sql, Values values) {
    Json found = rows(sql, values);
    return found.empty() ? Json{} : std::move(found.front());
}

std::optional<std::int64_t> Database::number(Sql sql, Values values) {
    const Json found = row(sql, values);
    // This holds both for no row and for a row whose only column is NULL. A query should select
    // one column, since the JSON object sorts its keys by name and not by position.
    if (found.empty()) return std::nullopt;
    return found.front().get<std::int64_t>();
}

bool Database::run(Sql sql, Values values) {
    // True means that a row was inserted, updated or deleted. A statement with RETURNING has to go
    // through row or number, because exec throws when it meets a result.
    return connection_->prepared(sql, values).exec() > 0;
}

}  // namespace tilepop::server
