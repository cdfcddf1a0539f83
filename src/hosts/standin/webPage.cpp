/*
 * Cuts an HTML page into a title, paragraphs and links without building a tree, and works out
 * where links lead. Reading walks the text once, and the tag just before a piece of text decides
 * what that piece becomes. Blank text and text that repeats the title are dropped.
 */
#include "hosts/standin/webPage.hpp"

#include "umbo/core.hpp"

#include <algorithm>

namespace tilepop {
namespace {

constexpr auto npos = std::string_view::npos;

std::string unescaped(std::string_view html) {
    // The ampersand comes last, so that nothing is unescaped twice.
    constexpr std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    std::string text{html};
    // With this order "&amp;lt;" ends as "&lt;" and is not unescaped a second time.
    for (const auto& [entity, character] : entities) text = umbo::replaced(text, entity, character);
    return text;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    return first == npos ? std::string_view{} : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

/// Takes what comes before `end` off the front of the text, and `end` with it.
std::string_view takeUntil(std::string_view& text, std::string_view end) {
    // When the end is not found, all of the text is taken and the view is left empty.
    const std::string_view taken = text.substr(0, text.find(end));
    text.remove_prefix(std::min(taken.size() + end.size(), text.size()));
    return taken;
}

}  // namespace

WebPage WebPage::read(std::string_view html) {
    WebPage page;
    for (std::string_view tag; !html.empty(); tag = takeUntil(html, ">")) {
        // The first round runs with an empty tag, so text before any tag becomes a paragraph.
        const std::string text = unescaped(trimmed(takeUntil(html, "<")));
        const std::string_view element = takeUntil(tag, " ");
        if (text.empty() || text == page.title || element == "style" || element == "script") continue;

        if (element == "title") {
            page.title = text;
        } else if (element == "a") {
            takeUntil(tag, "href=\"");
            page.links.push_back({text, unescaped(takeUntil(tag, "\""))});
        } else {
            page.paragraphs.push_back(text);
        }
    }
    return page;
}

std::string resolveAddress(const std::string& base, const std::string& reference) {
    if (reference.starts_with("http://") || reference.starts_with("https://")) return reference;
    const std::string page = base.substr(0, base.find_first_of("?#"));
    const std::string origin = page.substr(0, page.find('/', page.find("//") + 2));
    if (reference.starts_with('/')) return origin + reference;
    // From a page at /shop/list?p=2, item leads to /shop/item. A bare origin is kept apart because
    // its last slash belongs to the scheme.
    return (page == origin ? origin : page.substr(0, page.rfind('/'))) + "/" + reference;
}

}  // namespace tilepop
