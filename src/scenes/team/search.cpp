/*
 * Sends the typed text to the server and lists the teams that come back below the panel. The
 * button and the keyboard's submit key both lead to `search`, and its answer to `fill`. `open`
 * must run first, since it makes the status line and the input that the other methods and
 * `endEditing` use without a check.
 */
#include "scenes/team/search.hpp"

#include "core/buttonui.hpp"

namespace tilepop::team {
namespace {

/// In bytes.
constexpr std::size_t shortestQuery = 3;

}  // namespace

void SearchPage::open() {
    startAfresh();
    panel();
    status_ = &addStatusLine();
    showHint();
    input_ = &kit_.input(
        drawing_,
        {.pos = {-90, 100}, .min = shortestQuery, .max = longestName, .width = 440, .submit = [this] { search(); }});
    addNote(drawing_, ui_.LOC("team.search.d"), {-280, 150}, 580, byLeft);
    createTButton(ui_, drawing_,
                  {.text = ui_.LOC("team.btn.search"), .type = "y", .x = 220, .y = 100, .onpress = [this](Button&) {
                       search();
                   }});
}

void SearchPage::showHint() {
    status_->setText(ui_.LOC("team.edit.hint.n", {{"n", shortestQuery}}));
}

void SearchPage::search() {
    const auto name = input_->value();
    if (!name) return showHint();
    loading_.start();
    status_->setText("Searching..");
    server_.teamSearch(*name, replies_, [this](const auto& found) { fill(found); });
}

void SearchPage::fill(const std::optional<TeamList>& found) {
    loading_.stop();
    status_->setText("");
    // A failed search leaves the earlier results and the typed text in place, under a blank status
    // line.
    if (!found || !found->list) return;
    endEditing();
    status_->setText(ui_.LOC("team.search.found", {{"n", found->list->size()}}));
    showTeams(Listing::found, *found->list, found->me.team);
}

}  // namespace tilepop::team
