#pragma once

#include "engine/json.hpp"

#include <filesystem>
#include <map>

namespace tilepop::server {

class Database;

/// The documents that the server hands to the game and takes its own rules from, each a file `<id>.json`.
class Documents {
public:
    struct Document {
        JsonDocument data;
        std::int64_t version = 0;  ///< From 1; 0 until the file has been read.
        std::filesystem::file_time_type written;
        std::uintmax_t size = 0;
    };

    explicit Documents(std::filesystem::path folder);

    /// Reads the files that have changed and raises their versions. One that is gone or is not JSON, perhaps because
    /// it is being written, leaves its document as it was.
    void refresh(Database& database);

    const std::map<std::string, Document>& all() const { return documents_; }
    JsonView operator[](const std::string& id) const { return documents_.at(id).data; }

private:
    std::filesystem::path folder_;
    std::map<std::string, Document> documents_;
};

}  // namespace tilepop::server
