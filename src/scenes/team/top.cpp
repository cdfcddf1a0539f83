/*
 * Loads one of two top lists and shows it under a header with a button for each. `load` draws the
 * header over what is there and asks the server; `fill` then clears the area and draws the header
 * anew, with the list below it. Until the answer comes, the earlier page or list stays beneath.
 */
#include "scenes/team/top.hpp"

#include "core/buttonui.hpp"

#include <fmt/core.h>

namespace tilepop::team {

struct TopPage::Choice {
    Top list;
    const char* id;
    const char* caption;
    float x;

    static const Choice all[2];
};

const TopPage::Choice TopPage::Choice::all[] = {{Top::local, "local", "LOCAL TOP", -160},
                                                {Top::global, "global", "GLOBAL TOP", 160}};

void TopPage::open() {
    load(Choice::all[0]);
}

void TopPage::load(const Choice& chosen) {
    drawHeader(chosen).setText(fmt::format("Loading {} top list..", chosen.id));
    loading_.start();
    // `chosen` is an element of a static table, so the reference outlasts the request.
    server_.teamTop(chosen.list, replies_, [this, &chosen](const auto& teams) { fill(chosen, teams); });
}

void TopPage::fill(const Choice& chosen, const std::optional<TeamList>& teams) {
    loading_.stop();
    startAfresh();
    Label& status = drawHeader(chosen);
    if (!teams) return status.setText(fmt::format("Loading {} top list failed.", chosen.id));
    if (!teams->list) return;
    status.setText(fmt::format("There are {} teams in {} top list.", teams->count, chosen.id));
    showTeams(Listing::top, *teams->list, teams->me.team);
}

Label& TopPage::drawHeader(const Choice& chosen) {
    panel();
    for (const Choice& choice : Choice::all) {
        // Choices are compared by address, so `chosen` must be an element of `all`; a copy would
        // match neither button.
        createTopButton(ui_, drawing_,
                        {.text = choice.caption,
                         .x = choice.x,
                         .y = 100,
                         .checked = &choice != &chosen,
                         .onpress = [this, &choice](Button&) { load(choice); }});
    }
    return addStatusLine();
}

}  // namespace tilepop::team
