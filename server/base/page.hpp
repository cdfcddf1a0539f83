#pragma once

#include <string>
#include <vector>

namespace tilepop::server {

struct Link {
    std::string label;
    std::string address;
};

/// A web page of nothing but text and links.
struct Page {
    std::string title;
    std::vector<std::string> paragraphs;
    std::vector<Link> links;

    /// Every text is escaped, so any of them may come from a caller.
    std::string html() const;
};

}  // namespace tilepop::server
