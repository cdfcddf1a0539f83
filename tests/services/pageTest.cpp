// The framework's HTML5 bodies, over a page whose bridges only note what they are asked.

#include "hosts/headless/headlessHost.hpp"
#include "umbo/device.hpp"
#include "umbo/fb/makeFb.hpp"
#include "umbo/fb/pageFb.hpp"
#include "umbo/store.hpp"
#include "umbo/store/fbStore.hpp"

#include <gmock/gmock.h>

namespace tilepop {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Stands in for the page's scripts: it turns each call into one line of text and keeps the
// listeners passed, so that a test can answer later as the page would.
class FakeScripts final : public PageScripts {
public:
    /// The JSON that each operation returns.
    std::map<std::string, std::string> results;

    // A call becomes its name followed by its arguments as JSON, with a listener written as "fn".
    // Listeners are kept per operation, so a later call with a listener replaces the earlier one.
    JsonDocument call(std::string_view /*object*/, std::string_view name, const std::vector<Argument>& given) override {
        const std::string operation{name};
        std::string line = operation;
        for (const Argument& argument : given) {
            const auto* listener = std::get_if<Listener>(&argument);
            if (listener) listeners_[operation] = *listener;
            line += " " + (listener ? "fn" : std::get<JsonDocument>(argument).dump());
        }
        // An operation with a canned result counts as a query and is left out of the notes, so the
        // lists that tests compare hold only the other calls. Without a result the page returns
        // null.
        if (!results.contains(operation)) calls_.push_back(line);
        return JsonDocument::parse(results.contains(operation) ? results[operation] : "null").value();
    }

    /// The calls since the last look, but for those that have a result.
    std::vector<std::string> calls() { return std::exchange(calls_, {}); }

    // Throws if no call has passed a listener for this operation, so a test that answers too early
    // fails here.
    void answer(const std::string& operation, std::string_view json) {
        listeners_.at(operation).hear(JsonDocument::parse(json).value());
    }

private:
    std::vector<std::string> calls_;
    std::map<std::string, Listener> listeners_;
};

struct InPage {
    // Declared before the host, which points at it, so that it is destroyed after the host.
    FakeScripts page;
    HeadlessHost host{{.device = {.simulator = false, .platformName = "html5"}}};
    umbo::Log log{host.system};

    InPage() { host.system.scripts = &page; }
};

// Bases are built before members, so InPage has already put the page in place when the device and
// fb are made from the host's engine.
class Html5 : public testing::Test, protected InPage {
protected:
    umbo::Device device{host.engine, log};
    std::unique_ptr<umbo::Fb> fb = umbo::makeFb(host.engine, device, log);

    Html5() {
        log.setMute();
        fb->init({.addresses = {.graph = "http://net/graph/"}}, device, {});
        // Drops what muting and init asked of the page, so that each test starts with an empty
        // list.
        page.calls();
    }
};

TEST_F(Html5, TheLogGoesToThePageByLevel) {
    const umbo::Logger logger = log.px("main");
    logger.debug("unheard");
    // Replaces the full mute from the fixture: debug lines now pass while warnings stay muted. The
    // page is told of the new setting too, hence the setMute line first in the list.
    log.mute({.d = false, .w = true});
    logger.debug("a", 1);
    logger.warning("unheard");
    logger.error("b");
    EXPECT_THAT(page.calls(), ElementsAre(R"(setMute {"d":false,"print":false,"w":true})", R"(log "[main]" "a" "1")",
                                          R"(error "[main]" "b")"));
    // The page takes the place of the system's log; no line goes to both.
    EXPECT_THAT(host.system.log, IsEmpty());
}

TEST_F(Html5, TheDeviceIsTheBridges) {
    page.results = {{"id", R"("html5:7")"}, {"osID", R"("android")"}, {"browserID", R"("firefox")"}};
    EXPECT_EQ(device.id(), "html5:7");
    // The platform ID joins two answers of the page, osID and browserID, with a colon.
    EXPECT_EQ(device.platformID(), "android:firefox");
    EXPECT_EQ(device.platform(), "html5");

    std::vector<AppEvent> heard;
    device.listen(device, [&heard](AppEvent event) { heard.push_back(event); });
    // Paused, the device does not forward the suspend to the page, so only the resume shows up in
    // the calls below.
    device.pause();
    host.send(AppEvent::suspend);
    device.unpause();
    host.send(AppEvent::resume);
    EXPECT_THAT(page.calls(), ElementsAre("listen fn", R"(event {"type":"applicationResume"})"));
    page.answer("listen", R"({"type": "applicationResume"})");
    // One resume, not two: the event sent by the host goes out to the page, and the listener hears
    // it only when the page answers "listen".
    EXPECT_THAT(heard, ElementsAre(AppEvent::resume));
}

TEST_F(Html5, SavesLieInBrowserStorageAlone) {
    device.storage("42", "Title").storage("", "Title");
    EXPECT_THAT(page.calls(), ElementsAre(R"(_storageDir "42")", R"(_storageDir "Title")"));

    device.fileSave("file", "a.orv");
    EXPECT_FALSE(device.dataSave("refused", "a.orv"));
    // Only dataSave reaches the page; fileSave leaves no call. The page's null counts as a
    // refusal, which returns false and logs a warning.
    EXPECT_THAT(page.calls(), ElementsAre(R"(_storageSave "a.orv" "refused")", StartsWith("warn")));
    // With nothing stored in the page, the load falls back to the file, which the refused save
    // left as it was.
    EXPECT_EQ(device.dataLoad("a.orv"), "file");

    page.results = {{"_storageSave", "true"}, {"_storageLoad", R"("stored")"}};
    EXPECT_TRUE(device.dataSave("stored", "a.orv"));
    EXPECT_EQ(device.dataLoad("a.orv"), "stored");
    device.fileRemove("a.orv");
    EXPECT_THAT(page.calls(), Contains(R"(_storageRemove "a.orv")"));
    // Removing takes away both copies, the page's and the file.
    EXPECT_FALSE(device.fileLoad("a.orv"));
}

TEST_F(Html5, DialogsTakeTheNetworksTerms) {
    // Names and values are translated on the way: link becomes the "share" action with href,
    // filter becomes a list in lower case, and objectId becomes object_id. An action without a
    // translation, such as feed, ends in a warning and opens nothing.
    fb->showDialog("link", {{"link", "http://a"}}, device, {});
    fb->showDialog("apprequests", {{"message", "Hi"}, {"filter", "APP_USERS"}, {"objectId", "9"}}, device, {});
    fb->showDialog("feed", {}, device, {});
    EXPECT_THAT(page.calls(),
                ElementsAre(R"(showDialog "share" {"href":"http://a"} fn)",
                            R"(showDialog "apprequests" {"filters":["app_users"],"message":"Hi","object_id":"9"} fn)",
                            R"(warn "[umbo.fb]" "showDialog:invalid action" "feed")"));
}

TEST_F(Html5, AGraphErrorIsPassedOnAndAGrantedPermissionIsAskedForAgain) {
    page.results = {{"getCurrentAccessToken", R"({"userId": 5, "token": "T"})"}};
    // Holds replies back until the test gives them, so that each request can be matched by its
    // address.
    host.http.hold();
    umbo::GraphReply reply;
    fb->request("me", HttpMethod::get, {}, device, [&reply](const umbo::GraphReply& got) { reply = got; });
    ASSERT_TRUE(host.http.answer("graph/me?access_token=T", {.status = 400, .body = R"({"error": {"code": 190}})"}));
    host.frames();
    EXPECT_EQ(reply.response["error"]["code"].integer(), 190);
    // A 400 whose body is JSON still counts as a reply: the caller finds the error inside the
    // response, while isError stays false and the error text stays empty.
    EXPECT_FALSE(reply.isError);
    EXPECT_EQ(reply.error, "");

    bool granted = false;
    fb->permission("p", device, [&granted](const umbo::FbPermission& state) { granted = state.granted; });
    host.http.answer("me/permissions", ScriptedHttp::ok(R"({"data": [{"permission": "p", "status": "granted"}]})"));
    host.frames();
    // Graph already reports "p" as granted, yet the page is asked all the same, and the callback
    // hears of the grant only from the page's answer.
    EXPECT_THAT(page.calls(), ElementsAre(R"(permission "p" fn true)"));
    page.answer("permission", R"({"granted": true})");
    EXPECT_TRUE(granted);
}

TEST_F(Html5, ACanvasPaymentBecomesAnOrder) {
    umbo::Store store{host.engine, log, fb.get()};
    std::vector<std::string> outcomes;
    const auto buy = [&](std::string_view answer) {
        store.purchase("single.1", "gold", device, [&outcomes](const auto& order, const std::string& state) {
            // Notes the order as JSON where there is one, otherwise the state, so that one list
            // shows both kinds of outcome.
            outcomes.push_back(order ? umbo::Value{*order}.dump() : state);
        });
        page.answer("_callback", answer);
    };
    buy(R"({"transaction": {"state": "purchased", "productId": "gold", "identifier": 77}})");
    // The callback is registered before the purchase starts, so that no answer can come too early.
    EXPECT_THAT(page.calls(), ElementsAre(R"(_callback "fbpay" fn)", R"(purchase "gold" "fbpay")"));
    buy(R"({"transaction": {"state": "cancelled", "productId": "gold"}})");
    // An error answer carries no transaction at all, and still has to end the open purchase as
    // "failed".
    buy(R"({"isError": true})");
    EXPECT_THAT(outcomes,
                ElementsAre(R"({"oid":"77","pack":"single.1","pid":"gold","src":"fb"})", "cancelled", "failed"));
}

TEST_F(Html5, ACanvasPaymentsAnswerGoesOnAsJsonText) {
    // The cast to a reference throws if makeFb chose another body for a page, so the test also
    // relies on that choice.
    umbo::FbStore store{dynamic_cast<umbo::PageFb&>(*fb), log};
    std::vector<std::optional<std::string>> responses;
    store.init("", [&responses](const StoreEvent& event) { responses.push_back(event.response); });
    page.answer("_callback", R"({"transaction": {"state": "purchased", "productId": "gold", "identifier": "p1"},
        "e": {"response": {"payment_id": "p1", "status": "completed"}}})");
    // Without an "e" part the response stays unset instead of becoming an empty text.
    page.answer("_callback", R"({"transaction": {"state": "failed", "productId": "gold"}})");
    EXPECT_THAT(responses, ElementsAre(R"({"payment_id":"p1","status":"completed"})", std::nullopt));
}

TEST_F(Html5, PricesFollowThePlayersCurrency) {
    umbo::FbStore store{dynamic_cast<umbo::PageFb&>(*fb), log};
    umbo::FbStore::Packs packs{{"a", {"$1.99"}}};
    const auto priceIn = [&](const std::string& currency) {
        // The converted packs replace the ones passed in, so each call of priceIn starts from the
        // result of the one before.
        store.loadPacks(packs, device, [&packs](const auto& converted) { packs = converted; });
        page.answer("ready", "null");
        page.answer("api", R"({"currency": )" + currency + "}");
        return packs.at("a").price;
    };
    // No currency_offset, no conversion: the dollar price stays.
    EXPECT_EQ(priceIn(R"({"user_currency": "EUR", "usd_exchange_inverse": 0.9})"), "$1.99");
    // 1.99 * 0.9 = 1.791, shown with two decimals for an offset of 100.
    EXPECT_EQ(priceIn(R"({"user_currency": "EUR", "usd_exchange_inverse": 0.9, "currency_offset": 100})"), "EUR 1.79");
    // 1.99 * 110 = 218.9, rounded to a whole number for an offset of 1. The pack already reads
    // "EUR 1.79" here, and 1.79 * 110 would give 197, so the conversion must still start from the
    // dollar amount.
    EXPECT_EQ(priceIn(R"({"user_currency": "JPY", "usd_exchange_inverse": 110, "currency_offset": 1})"), "JPY 219");
}

}  // namespace
}  // namespace tilepop
