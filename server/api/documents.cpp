#include "server/api/documents.hpp"

#include "server/base/database.hpp"
#include "server/base/secrets.hpp"

#include <fstream>
#include <sstream>

namespace tilepop::server {
namespace {

std::string contentOf(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream{file, std::ios::binary}.rdbuf();
    return content.str();
}

/// The content decides, so a file that was only touched or rebuilt is not sent to everybody again.
std::int64_t versionOf(Database& database, const std::string& id, const std::string& content) {
    return *database.number(R"(
        INSERT INTO documents VALUES (?, ?, 1)
        ON CONFLICT DO UPDATE SET version = version + (hash != excluded.hash), hash = excluded.hash
        RETURNING version)",
                            {id, digest(content)});
}

}  // namespace

Documents::Documents(std::filesystem::path folder) : folder_{std::move(folder)} {
    for (const char* id : {"config", "locales", "layouts", "achieves", "fontfix", "ads"}) documents_[id] = {};
}

void Documents::refresh(Database& database) {
    for (auto& [id, document] : documents_) {
        const std::filesystem::path file = folder_ / (id + ".json");
        std::error_code missing;
        const auto written = std::filesystem::last_write_time(file, missing);
        const auto size = std::filesystem::file_size(file, missing);
        if (missing || (written == document.written && size == document.size)) continue;

        const std::string content = contentOf(file);
        if (const auto parsed = JsonDocument::parse(content)) {
            document.version = versionOf(database, id, content);
            document.data = *parsed;
        }
        document.written = written;
        document.size = size;
    }
}

}  // namespace tilepop::server
