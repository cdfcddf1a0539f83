#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tilepop {

/// As much of an HTML page as the stand-in web view shows.
struct WebPage {
    struct Link {
        std::string label;
        std::string address;
    };

    std::string title;
    std::vector<std::string> paragraphs;
    std::vector<Link> links;

    static WebPage read(std::string_view html);
};

/// Where a link or a redirect of the page at `base` leads.
std::string resolveAddress(const std::string& base, const std::string& reference);

}  // namespace tilepop
