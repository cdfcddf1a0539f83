// The player's friends on the social network, matched to the server's players.

#include "data/data.hpp"
#include "umbo/core.hpp"

namespace tilepop {
namespace {

Data::Friends readFriends(JsonView data) {
    // The list may come as a text that holds JSON.
    const auto decoded = JsonDocument::parse(data.text().value_or(""));
    // Text that parses as JSON is read as the list; otherwise `data` itself is.
    const JsonView list = decoded ? JsonView{decoded->json()} : data;

    Data::Friends friends;
    for (const JsonView entry : list.items()) {
        const auto id = umbo::idText(entry["id"]);
        const auto name = entry["name"].text();
        // An entry without an id or a name is left out, while a missing picture just leaves the
        // address empty. An id that comes twice keeps its last entry.
        if (id && name) friends[*id] = {*name, entry["picture"]["data"]["url"].text().value_or("")};
    }
    return friends;
}

}  // namespace

void Data::fetchFriends() {
    fb().hasPermission("user_friends", *this, [this](const umbo::FbPermission& permission) {
        if (!permission.granted) return;
        fb().request("me/friends", HttpMethod::get, {{"fields", "id,name,picture"}}, *this,
                     [this](const umbo::GraphReply& reply) {
                         if (!reply.isError && reply.status == 200) matchFriends(readFriends(reply.response["data"]));
                     });
    });
}

// Sends the social ids joined by commas; the answer has a player id under each social id that the
// server knows.
void Data::matchFriends(const Friends& bySocialId) {
    std::vector<std::string> ids;
    for (const auto& [id, person] : bySocialId) ids.push_back(id);

    const umbo::Params params{{"src", "fb"}, {"list", umbo::Array::join(ids, ",")}};
    qapi("friends", params, *this, [this, bySocialId](const umbo::Reply& reply) {
        // An error leaves the former friends in place, whereas a good answer replaces them all, so
        // those no longer listed disappear.
        if (const auto error = reply.error()) return log_.warning("srv:friends failed ", *error);
        friends_ = Friends{};
        for (const auto& [socialId, person] : bySocialId) {
            // The key changes here: with "77" answered by "5", the person stored under "77" is
            // found under "5".
            if (const auto playerId = umbo::idText(reply[socialId])) friends_->emplace(*playerId, person);
        }
    });
}

std::optional<Friend> Data::friendOf(const std::string& id) const {
    // Nothing comes back both for a stranger and while no list has been matched yet.
    if (!friends_ || !friends_->contains(id)) return std::nullopt;
    return friends_->at(id);
}

}  // namespace tilepop
