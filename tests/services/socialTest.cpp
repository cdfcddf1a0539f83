/*
 * Drives the phone and desktop logins, permissions and dialogs of the social adapter against a
 * scripted network. Each dialog request is answered with a redirect whose address carries the
 * result, and Graph requests get a fixed reply that a test can swap between steps. Since replies
 * arrive only while the host runs its frames, the point at which a test waits decides which answer
 * a request sees.
 */
#include "hosts/headless/headlessHost.hpp"
#include "hosts/standin/standIns.hpp"
#include "hosts/standin/webPage.hpp"
#include "umbo/device.hpp"
#include "umbo/fb/makeFb.hpp"

#include <gmock/gmock.h>

namespace tilepop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The social adapter over the stand-ins, with a network whose dialogs end at once with `dialogAnswer`.
struct Social {
    HeadlessHost host;
    StandIns standIns{host.engine};
    umbo::Log log{host.system};
    umbo::Device device{host.engine, log};
    // Built before the answers below, which is fine because no request is sent until the
    // constructor's body runs.
    std::unique_ptr<umbo::Fb> fb = umbo::makeFb(host.engine, device, log);

    std::optional<std::string> dialogAnswer = "#access_token=SECRET";
    HttpResponse graphAnswer = permissions("declined");
    std::vector<std::string> events;
    std::vector<bool> granted;

    explicit Social(DeviceKind kind) : host{{.device = imaginaryDevice(kind)}} {
        host.http.responder = [this](const HttpRequest& request) { return answer(request.url); };
        // The third address is where dialogs return to; it has to match the start of the redirect
        // built in answer().
        fb->init({.appId = "1", .addresses = {"http://net/dialog/", "http://net/graph/", "http://game/done"}}, device,
                 {});
        host.frames();
    }

    static HttpResponse permissions(const std::string& status) {
        return ScriptedHttp::ok(R"({"data": [{"permission": "user_friends", "status": ")" + status + "\"}]}");
    }

    HttpResponse answer(const std::string& url) const {
        // The test for "me?" has to come before the general one. It matches the profile only, so
        // "me/permissions" falls through to graphAnswer.
        if (url.starts_with("http://net/graph/me?")) return ScriptedHttp::ok(R"({"id": "55", "name": "Ann"})");
        if (url.starts_with("http://net/graph/")) return graphAnswer;
        // No answer stands for a page that cannot be loaded.
        if (!dialogAnswer) return ScriptedHttp::failure();
        return {.status = 302, .location = "http://game/done" + *dialogAnswer};
    }

    // With a wait of 0s the login is started but not finished, which lets a test act in the middle
    // of it.
    void login(Millis wait = 1s) {
        fb->login("public_profile", device, [this](const umbo::FbEvent& event) { events.push_back(event.phase); });
        host.wait(wait);
    }

    void askForFriends() {
        fb->permission("user_friends", device, [this](const auto& state) { granted.push_back(state.granted); });
    }

    // Needs at least one dialog request to have been sent.
    std::string lastDialog() const { return host.http.sentTo("/dialog/").back().url; }
};

TEST(Social, ALoginEndsAsItsDialogAnswers) {
    const struct {
        std::optional<std::string> answer;
        std::string phase;
        std::string token;
    } cases[] = {
        {"#access_token=SECRET&data_access_expiration_time=9", "login", "SECRET"},
        {"?state=1#access_token=SECRET%26more", "login", "SECRET&more"},
        {"?no_error=1&state=%26error%3D1&old_access_token=x&access_token=SECRET", "login", "SECRET"},
        {"?error=access_denied&error_code=200&error_reason=user_denied", "loginCancelled", ""},
        {"?error=server", "loginFailed", ""},
        {"", "me", ""},
        {std::nullopt, "me", ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.answer.value_or("no page"));
        Social desktop{DeviceKind::simulator};
        desktop.dialogAnswer = test.answer;
        desktop.login();
        EXPECT_THAT(desktop.events, ElementsAre(test.phase));
        EXPECT_EQ(desktop.fb->isConnected(), !test.token.empty());
        EXPECT_EQ(desktop.fb->session().value_or(AccessToken{}).token, test.token);
        // The dialog has to take itself off the stage however it ends.
        EXPECT_EQ(desktop.host.engine.stage.numChildren(), 1u) << "only the scenes are left";
        // The return address is only recognised and read; the adapter must never load it.
        EXPECT_TRUE(desktop.host.http.sentTo("http://game/done").empty());
        EXPECT_FALSE(desktop.host.system.logged("SECRET"));
    }
}

TEST(Social, APageWithoutAWayOutEndsItsDialog) {
    Social desktop{DeviceKind::simulator};
    // Replaces the answers for Graph as well. The page holds no link to follow, so the dialog has
    // to end by itself instead of waiting forever.
    desktop.host.http.responder = [](const HttpRequest&) { return ScriptedHttp::ok("<p>Sign in to this network</p>"); };
    desktop.login();
    EXPECT_THAT(desktop.events, ElementsAre("me")) << "as after a page that did not load";
}

TEST(Social, APermissionAnswerKeepsThePlayerAndNeedsAToken) {
    Social desktop{DeviceKind::simulator};
    desktop.login();
    // Graph says "granted" in both rounds, so the first refusal can come only from the dialog's
    // error.
    desktop.graphAnswer = Social::permissions("granted");
    for (const char* answer : {"?error=access_denied", "#access_token=NEWER"}) {
        // Checked at the start of each round, so the second pass proves that the refused dialog
        // left the old token in place.
        EXPECT_EQ(desktop.fb->session()->token, "SECRET");
        desktop.dialogAnswer = answer;
        desktop.askForFriends();
        desktop.host.wait(1s);
    }
    EXPECT_THAT(desktop.granted, ElementsAre(false, true));
    EXPECT_EQ(desktop.fb->session()->token, "NEWER");
    // The permission's answer brings a token but no user, so the id from the login has to survive
    // the change of token.
    EXPECT_EQ(desktop.fb->session()->userId, "55");
}

TEST(Social, APhoneLoginPausesTheAppEventsAndRunsAlone) {
    Social phone{DeviceKind::ios};
    int heard = 0;
    phone.device.listen(phone.device, [&](AppEvent) { ++heard; });
    phone.login(0s);
    // Falls inside the login and is not heard. The resume comes after it, which makes the single
    // event counted below.
    phone.host.send(AppEvent::suspend);
    // A second login while the first is running is ignored: there is one dialog and one event.
    phone.login();
    phone.host.send(AppEvent::resume);
    EXPECT_EQ(heard, 1);
    EXPECT_THAT(phone.events, ElementsAre("login"));
    EXPECT_EQ(phone.host.http.sentTo("/dialog/").size(), 1u);
}

TEST(Social, APhoneLogsInAgainOnlyForAPermissionItLacks) {
    Social phone{DeviceKind::android};
    phone.login();
    phone.askForFriends();
    // Lets the "declined" reply arrive before graphAnswer changes. Without this step the first
    // check could already see "granted", and no second login would follow.
    phone.host.frames();
    phone.graphAnswer = Social::permissions("granted");
    phone.host.wait(1s);
    EXPECT_THAT(phone.lastDialog(), HasSubstr("scope=user%5Ffriends"));

    phone.askForFriends();
    phone.host.wait(1s);
    EXPECT_THAT(phone.granted, ElementsAre(true, true));
    // One dialog for the login and one for the missing permission; the second request finds it
    // granted and opens none.
    EXPECT_EQ(phone.host.http.sentTo("/dialog/").size(), 2u);
}

TEST(Social, MarksBadGraphRepliesAndRenewsADeadToken) {
    const struct {
        HttpResponse answer;
        std::string error;
        std::size_t logins;
    } cases[] = {
        {ScriptedHttp::ok(R"({"error": {"code": 190, "message": "SECRET is stale"}})"), "not_authorithed", 2},
        {{.status = 500, .body = R"({"for": "SECRET"})"}, "unknown", 1},
    };
    for (const auto& test : cases) {
        Social phone{DeviceKind::android};
        phone.login();
        phone.graphAnswer = test.answer;
        phone.askForFriends();
        phone.host.wait(1s);
        // A bad reply says nothing about the permission, so the callback is not called, not even
        // with false.
        EXPECT_TRUE(phone.granted.empty());
        EXPECT_TRUE(phone.host.system.logged(test.error));
        // Both replies contain the token, so it must be removed before they are logged.
        EXPECT_FALSE(phone.host.system.logged("SECRET"));
        EXPECT_EQ(phone.events.size(), test.logins);
    }
}

TEST(Social, DialogsCarryTheirParametersAndAnswerTheRightListener) {
    Social phone{DeviceKind::android};
    phone.login();
    phone.dialogAnswer = "?to=A+B";
    std::string response;
    phone.fb->showDialog("requests", {{"message", "Hi"}, {"filter", "NEW"}, {"objectId", 4}}, phone.device,
                         [&](const umbo::FbEvent& event) { response = event.response.text().value_or("?"); });
    phone.host.wait(1s);
    EXPECT_EQ(response, "to=A B");
    EXPECT_EQ(phone.lastDialog(),
              "http://net/dialog/apprequests?access_token=SECRET&app_id=1&display=popup"
              "&filters[1]=new&message=Hi&object_id=4&redirect_uri=http%3A%2F%2Fgame%2Fdone");

    // Neither dialog has a listener of its own, so "link" is reported to the login's listener.
    // "feed" opens nothing and reports nothing.
    for (const char* action : {"link", "feed"}) phone.fb->showDialog(action, {{"link", "x"}}, phone.device, {});
    phone.host.wait(1s);
    EXPECT_THAT(phone.lastDialog(), HasSubstr("href=x"));
    EXPECT_THAT(phone.events, ElementsAre("login", "link"));
}

TEST(WebPage, ReadsTextAndLinksAndSurvivesBrokenMarkup) {
    const WebPage page = WebPage::read(R"(<title>Log in</title><style>p {}</style><h1>Log in</h1>
        <p>a &amp;lt; b</p><a class="x" href="/go?a=1&amp;b=2">Go</a><a>Nowhere</a><p unfinished)");
    EXPECT_EQ(page.title, "Log in");
    // The entity is decoded once only, so "&amp;lt;" becomes "&lt;" and not "<". Style text,
    // headings and the unfinished tag yield no paragraph.
    EXPECT_THAT(page.paragraphs, ElementsAre("a &lt; b"));
    // An anchor without an address still counts as a link.
    ASSERT_EQ(page.links.size(), 2u);
    EXPECT_EQ(resolveAddress("http://net:1/dialog/x?to=a/b", page.links[0].address), "http://net:1/go?a=1&b=2");
    // A relative address replaces what follows the last slash of the path. The slash in the query
    // "to=a/b" must not be taken for it.
    EXPECT_EQ(resolveAddress("http://net:1/dialog/x?to=a/b", "y"), "http://net:1/dialog/y");
}

}  // namespace
}  // namespace tilepop
