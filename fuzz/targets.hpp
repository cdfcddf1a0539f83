#pragma once

#include <string_view>

/// The readers of outside data, each behind a function that must return whatever bytes it is given.
namespace tilepop::fuzz {

// These three start the hub and use all that it has read. Their input is a JSON object of contents by name: of a save
// file, a method, a document. Any other input is itself the content of every one.
void readSaves(std::string_view input);
void readReplies(std::string_view input);
void readDocuments(std::string_view input);

/// Builds the board of one layout and lets the bot make a few moves.
void readLayout(std::string_view input);

/// Has the server answer one call a line, each as "method?form", for a player who is logged in.
void readRequests(std::string_view input);

struct Target {
    /// Also the folder of its inputs.
    std::string_view name;
    void (*read)(std::string_view input);
};

inline constexpr Target targets[] = {
    {"saves", readSaves},    {"replies", readReplies},   {"documents", readDocuments},
    {"layouts", readLayout}, {"requests", readRequests},
};

}  // namespace tilepop::fuzz
