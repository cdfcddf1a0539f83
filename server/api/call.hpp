#pragma once

#include "engine/time.hpp"
#include "server/api/documents.hpp"
#include "server/base/database.hpp"
#include "server/base/form.hpp"

#include <nlohmann/json.hpp>

namespace tilepop::server {

/// One call of the API, inside its transaction.
struct Call {
    Database& database;
    const Documents& documents;
    const Form& form;
    EpochSeconds now;
    Id player = 0;  ///< Whose token came with it.

    JsonView document(const std::string& id) const { return documents.at(id).data; }
    /// A section of the "config" document.
    JsonView config(std::string_view section) const { return document("config")[section]; }
};

/// In characters, for players and teams.
inline constexpr int longestName = 30;
/// For ids and the other words that are not shown to anybody.
inline constexpr int longestWord = 64;
/// For tokens, keys and transaction ids, some of which other parties choose.
inline constexpr int longestKey = 1000;

/// A reply that is only a status word. Such a reply keeps what the call has changed, unlike a `Refusal`.
inline Json withStatus(std::string_view word) {
    return {{"status", word}};
}

}  // namespace tilepop::server
