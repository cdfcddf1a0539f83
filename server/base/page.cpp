/*
 * Renders a page by filling a fixed HTML frame with the title and a body made of the paragraphs,
 * then the links. Each text is escaped once, just before it is put among the tags, so the tags
 * written here remain markup.
 */
#include "server/base/page.hpp"

#include <fmt/format.h>

namespace tilepop::server {
namespace {

// A format string: `{0}` is the title, used twice, and `{1}` the finished body. The braces of the
// style rules are doubled to come out single; a lone one would be taken for a placeholder.
constexpr std::string_view frame = R"(<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><meta name="viewport" content="width=device-width"><title>{0}</title>
<style>
body {{ margin: 1em; font: 16px/1.4 sans-serif; text-align: center; color: #40285c; background: #fff6e4 }}
h1 {{ margin: 0.4em 0 }}
p {{ margin: 0.7em auto; max-width: 22em; overflow-wrap: anywhere }}
a {{ display: block; padding: 0.6em; border-radius: 0.8em; font-weight: bold; text-decoration: none; color: #fff;
    background: linear-gradient(#4aa8f5, #2478d4); box-shadow: 0 3px #17508f }}
</style></head>
<body>
<h1>{0}</h1>
{1}</body>
</html>
)";

// Works in one pass over the input, so the ampersands it writes are not escaped again. A single
// quote passes unchanged, so an attribute that holds the result must stand in double quotes, as in
// `html`.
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
    // The body goes in as an argument, so braces in its texts are copied and not read as
    // placeholders.
    return fmt::format(frame, escaped(title), body);
}

}  // namespace tilepop::server
