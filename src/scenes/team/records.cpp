/*
 * Turns the server's JSON replies into the records that the team pages draw. The public `read`
 * functions split a reply into its parts and hand them to the readers above, which share no state.
 * A value of the wrong type raises no error but becomes a default or an empty optional. Names,
 * infos and messages pass through `readText`, while a team's picture and an outcome's status are
 * taken as they come.
 */
#include "scenes/team/records.hpp"

#include "scenes/team/foreignText.hpp"

namespace tilepop::team {
namespace {

/// A list's records; an item that is none is left out.
template <class Record>
std::optional<std::vector<Record>> readRows(JsonView list, Record (*read)(JsonView)) {
    // A missing list and an empty one stay apart: the first gives nothing, the second an empty
    // vector. `[{}, 7, {}]` gives two records full of defaults.
    if (!list.isArray()) return std::nullopt;
    std::vector<Record> rows;
    for (const JsonView row : list.items()) {
        if (row.isObject()) rows.push_back(read(row));
    }
    return rows;
}

std::optional<std::string> readText(JsonView value, std::size_t longest) {
    const auto text = value.text();
    // An empty text counts as missing, so `info` stays unset and a name falls back to its default.
    if (!text || text->empty()) return std::nullopt;
    return plainLine(*text, longest);
}

std::optional<HelpRequest> readHelp(JsonView list) {
    if (!list.isArray()) return std::nullopt;
    HelpRequest request;
    for (const JsonView entry : list.items()) {
        // The sign is kept, since a negative id marks a claimed help. An entry that is no integer
        // is skipped.
        if (const auto sender = entry.integer64()) request.push_back(*sender);
    }
    return request;
}

Relation readRelation(JsonView status) {
    const auto word = status.text();
    if (word == "owner") return Relation::owner;
    if (word == "member") return Relation::member;
    // An absent or unknown word ends here as `none`.
    return word == "candidate" ? Relation::candidate : Relation::none;
}

TeamRecord readTeam(JsonView team) {
    // A missing owner stays unset and so equals no player in `isOwner`; a default of 0 would match
    // a player whose id was read as 0.
    return {.id = team["id"].integer64().value_or(0),
            .name = readText(team["name"], longestName).value_or(""),
            .picture = team["picture"].text().value_or(""),
            .count = team["count"].integer().value_or(0),
            .size = team["size"].integer().value_or(0),
            .info = readText(team["info"], longestText),
            .owner = team["owner"].integer64(),
            .level = team["level"].integer().value_or(1),
            .closed = team["closed"].flag().value_or(false),
            .requests = team["requests"].integer().value_or(0),
            .online = team["online"].integer().value_or(1),
            .wins = team["wins"].integer().value_or(0),
            .helps = team["helps"].integer().value_or(0),
            .score = team["score"].integer().value_or(0),
            .rank = team["rank"].integer().value_or(0)};
}

OwnRecord readMe(JsonView me) {
    return {.uid = me["uid"].integer64(),
            .status = readRelation(me["status"]),
            .team = me["team"].integer64(),
            .help = readHelp(me["help"])};
}

Member readMember(JsonView row) {
    return {.uid = row["uid"].integer64().value_or(0),
            .rank = row["rank"].integer().value_or(0),
            .level = row["level"].integer().value_or(1),
            .helps = row["helps"].integer().value_or(0),
            .help = readHelp(row["help"])};
}

Message readMessage(JsonView row) {
    return {.uid = row["uid"].integer64().value_or(0),
            .time = row["time"].integer64().value_or(0),
            .message = readText(row["message"], longestText).value_or("")};
}

}  // namespace

TeamView TeamView::read(JsonView reply) {
    TeamView view{.me = readMe(reply["me"]),
                  .list = readRows(reply["list"], readMember),
                  .chat = readRows(reply["chat"], readMessage).value_or(Chat{})};
    // Without an object `team` stays empty, and on that `Sheet` closes itself.
    if (reply["team"].isObject()) view.team = readTeam(reply["team"]);
    return view;
}

TeamList TeamList::read(JsonView reply) {
    TeamList found{.list = readRows(reply["list"], readTeam), .me = readMe(reply["me"])};
    // The reply's own count wins over the number of rows. Without it, 20 rows give 20 and a
    // missing list gives 0.
    found.count = reply["count"].integer().value_or(found.list ? static_cast<int>(found.list->size()) : 0);
    return found;
}

Outcome Outcome::read(JsonView reply) {
    // A missing status becomes an empty text, which fails `ok()`.
    Outcome outcome{.status = reply["status"].text().value_or(""),
                    .list = readRows(reply["list"], readMember).value_or(Members{}),
                    .help = readHelp(reply["help"]),
                    .helps = reply["helps"].integer(),
                    .data = readRows(reply["data"], readMessage)};
    if (reply["reward"].isObject()) outcome.reward = Goods::read(reply["reward"]);
    return outcome;
}

}  // namespace tilepop::team
