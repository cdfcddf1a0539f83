/*
 * Fills one fixed sentence from the query of a shared link and returns it as the only paragraph of
 * a page.
 */
#include "server/api/sharePage.hpp"

#include <fmt/format.h>

namespace tilepop::server {

Page sharePage(const Form& query) {
    constexpr int longestRate = 8;
    return {.title = "Tilepop",
            .paragraphs = {fmt::format("I beat {} of all players on level {} in episode {}!",
                                       query.text("r", longestRate), query.number("l", 1), query.number("e", 1))}};
}

}  // namespace tilepop::server
