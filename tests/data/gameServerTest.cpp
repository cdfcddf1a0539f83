/*
 * Runs the hub against the game's server code in place of scripted replies, so ids and tokens are
 * judged by the side that reads them. The responder passes posts on over loopback and notes them
 * in `sent`, while pings and documents are answered on the spot. ask() goes straight to the server
 * and is not noted, so a test can compare totals before and after. Both tests put odd values into
 * the local files, restart from them and log in again.
 */
#include "fixture.hpp"
#include "hosts/native/curlHttp.hpp"
#include "hosts/temporaryFolder.hpp"
#include "server/base/form.hpp"
#include "server/server.hpp"

#include <nlohmann/json.hpp>

#include <fstream>

namespace tilepop {
namespace {

/// A hub that speaks to the game's own server on loopback, for all but the documents.
class GameServer : public HubTest {
protected:
    GameServer() {
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the server is made with the folder.
        std::ofstream{documents.path() + "/config.json"}
            << R"({"heart": {"max": 5, "time": 600}, "powerups": {"b1": {}, "b2": {}, "b4": {}, "b7": {}}})";
        server.emplace(server::Options{.documents = documents.path(), .now = 1'700'000'000});
        http.responder = [this](const HttpRequest& request) -> std::optional<HttpResponse> {
            if (request.method == HttpMethod::head) return ScriptedHttp::ok();
            const std::string method = request.url.substr(request.url.rfind('/') + 1);
            if (method == "config" || method == "configs") return ScriptedHttp::ok("{}");
            sent.push_back(request);
            return CurlHttp::fetch({HttpMethod::post, server->address() + "/tilepop/" + method, request.body});
        };
    }

    /// The answer to a call as the player whose token it is.
    Json ask(const std::string& method, const std::string& token, const std::string& form = {}) const {
        // The form is joined as it is, so its values must already be encoded.
        const std::string body = form.empty() ? "token=" + token : form + "&token=" + token;
        return Json::parse(CurlHttp::fetch({HttpMethod::post, server->address() + "/tilepop/" + method, body}).body);
    }

    // Needs a login first, as the session is used without a check.
    std::string token() const { return *data->srv().session()->token; }

    // Declared before `server` and so destroyed after it.
    TemporaryFolder documents;
    std::optional<server::Server> server;
    std::vector<HttpRequest> sent;
};

TEST_F(GameServer, RequestIdsStayDistinctWhateverCountTheFilesHold) {
    logIn();
    const Json before = ask("data", token());
    // 2^53 - 1 is the edge of exact whole numbers in a double: 2^53 + 1 rounds back to 2^53, so a
    // count kept that way would stand still and repeat ids.
    data->misc().set("rid", umbo::Params{{"base", "damaged"}, {"next", (std::int64_t{1} << 53) - 1}});
    data->misc().save();
    restart();
    data->start();
    settle();
    sent.clear();

    for (const int gold : {5, 7, 11}) {
        data->inc(udata::gold, gold);
        data->syncData();
        settle();
    }
    data->reward({{"b1", 3}});
    data->powerups.sync();
    settle();

    std::set<std::string> ids;
    for (const HttpRequest& request : sent) {
        const server::Form form{request.body};
        if (form.has("rid")) {
            // insert() reports false for an id that is already there.
            EXPECT_TRUE(ids.insert(form.text("rid", 64)).second) << request.url << "?" << request.body;
        }
    }
    EXPECT_GE(ids.size(), 4U);
    // 5 + 7 + 11 = 23; a smaller gain would mean that the server passed over a change.
    EXPECT_EQ(ask("data", token())["gold"], before["gold"].get<int>() + 23) << "each one counted";
    EXPECT_EQ(ask("powerups", token())["b1"], 3);
}

TEST_F(GameServer, AKeptRequestGoesAsTheGameIsAndEachKeyAsOneField) {
    const Json other = Json::parse(
        CurlHttp::fetch({HttpMethod::post, server->address() + "/tilepop/connect", "api=device&key=other"}).body);
    const std::string otherToken = other["token"];
    logIn();
    const Json before = ask("data", token());
    // As damaged or hostile files may hold it.
    const umbo::Params params{{"gold", 5}, {"token", otherToken}, {"zz&token", "x"}, {"rid", "kept.1"}};
    data->misc().set("outbox", umbo::Params{{"1", umbo::Params{{"method", "data"}, {"params", params}}}});
    data->misc().save();
    restart();
    data->start();
    settle();

    const auto kept = std::ranges::find_if(sent, [](const HttpRequest& request) {
        return request.url.ends_with("/data") && server::Form{request.body}.has("rid");
    });
    ASSERT_NE(kept, sent.end());
    const server::Form form{kept->body};
    // The token of the session must win over the one in the kept parameters, or the gold would go
    // to the other player.
    EXPECT_EQ(form.text("token", 1000), token());
    // Unless the key is encoded, its "&" would split it and make a second token field.
    EXPECT_EQ(form.text("zz&token", 10), "x");
    EXPECT_EQ(ask("data", token())["gold"], before["gold"].get<int>() + 5);
    EXPECT_EQ(ask("data", otherToken)["gold"], 100) << "the other player's records are untouched";
}

}  // namespace
}  // namespace tilepop
