#include "server/base/page.hpp"

#include <fmt/format.h>

namespace tilepop::server {
namespace {

constexpr std::string_view frame = R"(<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><meta name="viewport" content="width=device-width"><title>{0}</title></head>
<body style="margin:3em 1em;font:18px/1.5 sans-serif;text-align:center;color:#40285c;background:#fff6e4">
<h1>{0}</h1>
{1}</body>
</html>
)";

std::string escaped(std::string_view text) {
    std::string result;
    for (const char character : text) {
        switch (character) {
            case '&': result += "&amp;"; break;
            case '<': result += "&lt;"; break;
            case '>': result += "&gt;"; break;
            case '"': result += "&quot;"; break;
            default: result += character;
        }
    }
    return result;
}

}  // namespace

std::string Page::html() const {
    std::string body;
    for (const std::string& paragraph : paragraphs) body += fmt::format("<p>{}</p>\n", escaped(paragraph));
    for (const Link& link : links) {
        body += fmt::format("<p><a href=\"{}\">{}</a></p>\n", escaped(link.address), escaped(link.label));
    }
    return fmt::format(frame, escaped(title), body);
}

}  // namespace tilepop::server
