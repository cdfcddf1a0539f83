#pragma once

#include "engine/json.hpp"

#include <filesystem>
#include <map>
#include <mutex>

namespace tilepop::server {

class Database;

struct Document {
    JsonDocument data;
    std::int64_t version = 0;  ///< From 1; 0 for one whose file was never read.
};

/// By id: the documents that the server hands to the game and takes its own rules from.
using Documents = std::map<std::string, Document>;

/// A folder that has each document as the file `<id>.json`.
class DocumentFolder {
public:
    DocumentFolder(std::filesystem::path folder, Database& database);

    /// Reads the files that have changed and raises their versions. One that is gone or is not JSON, perhaps because
    /// it is being written, leaves its document as it was. Any thread may call it, outside a transaction.
    Documents current();

private:
    using Stamp = std::pair<std::filesystem::file_time_type, std::uintmax_t>;

    void refresh(const std::string& id);

    std::filesystem::path folder_;
    Database& database_;
    std::mutex mutex_;
    Documents documents_;
    std::map<std::string, Stamp> stamps_;
};

}  // namespace tilepop::server
