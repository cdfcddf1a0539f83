/*
 * Requests the pages meant for browsers: the share page, the social dialogs, the graph and the web
 * folder. A dialog is tested by finding a link by its label in the HTML, then reading its address
 * or following it. Tokens tie the parts together, as a permission granted in a dialog must show in
 * the graph.
 */
#include "server/serverFixture.hpp"
#include "umbo/core.hpp"

#include <httplib.h>

namespace tilepop::server {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Pages : public ServerTest {
protected:
    /// The path of the link with this label in a dialog.
    std::string linkIn(const std::string& dialog, const std::string& label) const {
        const std::string page = get("/social/dialog/" + dialog + "&redirect_uri=" + done).body;
        std::smatch link;
        EXPECT_TRUE(std::regex_search(page, link, std::regex{"href=\"http://[^/]+([^\"]+)\">" + label})) << page;
        // In the HTML each & of the address is written as an entity, which would spoil the query
        // if it were requested as it stands.
        return umbo::replaced(link.str(1), "&amp;", "&");
    }

    // The token is added with a question mark, so the path must not bring a query of its own.
    Json graph(const std::string& path, const std::string& token) const {
        return Json::parse(get("/social/graph/" + path + "?access_token=" + token).body);
    }

    const std::string done = server->address() + "/social/done";
};

TEST_F(Pages, TheSharePageEscapesWhatItIsGiven) {
    EXPECT_THAT(get("/tilepop/o/erank?e=2&l=37&r=57%25").body, HasSubstr("57% of all players on level 37"));
    // The parameter decodes to a tag and has to come back as text.
    EXPECT_THAT(get("/tilepop/o/erank?e=2&l=37&r=%3Cimg%3E").body, HasSubstr("&lt;img&gt;"));
    EXPECT_EQ(get("/tilepop/o/erank?e=2").status, 400);
}

TEST_F(Pages, EveryDialogEndsAtTheRedirectAddress) {
    EXPECT_THAT(get(linkIn("oauth?scope=public_profile", "Continue as Bella")).location,
                StartsWith(done + "?access_token="));
    EXPECT_THAT(linkIn("oauth?scope=public_profile", "Cancel"), HasSubstr("error_reason=user%5Fdenied"));
    EXPECT_THAT(linkIn("share?href=x", "Share"), StartsWith("/social/done?post_id="));
    EXPECT_THAT(linkIn("apprequests?message=Come&filters=", "Invite Dana"), HasSubstr("to=1004"));
    EXPECT_THAT(linkIn("pay?product=gold", "Pay"), HasSubstr("&product=gold&status=completed"));
    // Two identical payment requests must still lead to different links.
    EXPECT_NE(linkIn("pay?product=gold", "Pay"), linkIn("pay?product=gold", "Pay"));

    for (const char* elsewhere : {"http://example.org/", "javascript:alert(1)"}) {
        EXPECT_EQ(get(std::string{"/social/dialog/allow?account=1001&redirect_uri="} + elsewhere).status, 400);
    }
}

TEST_F(Pages, TheGraphShowsFriendsOnlyWithThePermission) {
    const std::string token = accessToken(1001);
    EXPECT_EQ(graph("me", token)["id"], "1001");
    EXPECT_THAT(graph("me/permissions", token).dump(), Not(HasSubstr("user_friends")));
    EXPECT_EQ(graph("me/friends", token)["data"].size(), 0u);

    get(linkIn("oauth?scope[1]=user_friends&access_token=" + token, "Continue as Alex"));
    // The token is the same string as before: following the link widened what it permits. Until
    // then the friends list was empty, not an error.
    EXPECT_THAT(graph("me/permissions", token).dump(), HasSubstr("user_friends"));
    EXPECT_EQ(graph("me/friends", token)["data"].size(), 3u);

    server->setNow(start + EpochSeconds{60} * 24 * 3600);
    EXPECT_EQ(graph("me", token)["error"]["code"], 190);
}

TEST_F(Pages, ABrowserGetsTheWebFolderAndNothingBesideIt) {
    options.web = documents.path() + "/web";
    std::filesystem::create_directory(options.web);
    std::ofstream{options.web / "index.html"} << "the game";
    std::ofstream{options.web / "game.wasm"} << "code";
    restart();

    // The address is read after the restart, so that the client reaches the server that knows the
    // web folder.
    httplib::Client browser{server->address()};
    EXPECT_EQ(browser.Get("/")->body, "the game");
    // A range is ignored here: the answer is 200 with the whole file, not 206 with a part.
    EXPECT_EQ(browser.Get("/", {{"Range", "bytes=0-2"}})->status, 200);
    EXPECT_EQ(browser.Head("/")->status, 200);
    EXPECT_EQ(browser.Get("/game.wasm")->get_header_value("Content-Type"), "application/wasm");
    // This path climbs from the web folder to the documents folder around it.
    EXPECT_EQ(browser.Get("/../config.json")->status, 404);
    EXPECT_EQ(browser.Options("/tilepop/data")->status, 204);
    EXPECT_EQ(browser.Post("/tilepop/data")->get_header_value("Access-Control-Allow-Origin"), "*");
}

}  // namespace
}  // namespace tilepop::server
