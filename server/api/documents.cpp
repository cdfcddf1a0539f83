/*
 * Serves the documents from memory and rereads a file only when its time or size has changed.
 * current() first refreshes every id and then copies the whole map, so a caller's set stays the
 * same while other threads refresh. Versions live in the database and so outlast the process.
 */
#include "server/api/documents.hpp"

#include "server/base/database.hpp"
#include "server/base/secrets.hpp"

#include <fstream>
#include <sstream>

namespace tilepop::server {
namespace {

constexpr const char* ids[] = {"config", "locales", "layouts", "achieves", "fontfix", "ads"};

std::string contentOf(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream{file, std::ios::binary}.rdbuf();
    return content.str();
}

/// The content decides, so a file that was only touched or rebuilt is not sent to everybody again.
std::int64_t versionOf(Database& database, const std::string& id, const std::string& content) {
    // In SQLite each right side sees the old row, so the former hash is compared: version 4 stays
    // 4 for equal content and becomes 5 otherwise.
    return *database.number(R"(
        INSERT INTO documents VALUES (?, ?, 1)
        ON CONFLICT DO UPDATE SET version = version + (hash != excluded.hash), hash = excluded.hash
        RETURNING version)",
                            {id, digest(content)});
}

}  // namespace

DocumentFolder::DocumentFolder(std::filesystem::path folder, Database& database)
    : folder_{std::move(folder)}, database_{database} {
    for (const char* id : ids) documents_[id] = {};
}

Documents DocumentFolder::current() {
    for (const char* id : ids) refresh(id);
    // refresh() takes this same mutex, which is not recursive, so the lock must come after the
    // loop.
    const std::scoped_lock lock{mutex_};
    return documents_;
}

void DocumentFolder::refresh(const std::string& id) {
    const std::filesystem::path file = folder_ / (id + ".json");
    std::error_code missing;
    const Stamp stamp{std::filesystem::last_write_time(file, missing), std::filesystem::file_size(file, missing)};
    if (missing) return;

    // Taken only now, or every call would wait for every other's look at the disk.
    const std::scoped_lock lock{mutex_};
    if (stamp == stamps_[id]) return;

    const std::string content = contentOf(file);
    if (const auto parsed = JsonDocument::parse(content)) {
        std::int64_t version = 0;
        database_.transact([&] { version = versionOf(database_, id, content); });
        documents_[id] = {.data = *parsed, .version = version};
    }
    // Noted even when the content did not parse, so a broken file is not read again until its time
    // or size changes.
    stamps_[id] = stamp;
}

}  // namespace tilepop::server
