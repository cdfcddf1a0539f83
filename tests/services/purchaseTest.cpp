/*
 * Runs the game's data, store and notifications together on a simulated phone, with a scripted
 * server on one side and FakeStore on the other. A sale reported by the store is credited, queued
 * as an order and sent to the server once its player is logged in. Tests steer this by the order
 * in which they report sales, go online and wait, and they restart the game by building a second
 * Phone from the files of the first.
 */
#include "data/purchase.hpp"

#include "data/data.hpp"
#include "fakeStore.hpp"
#include "hosts/headless/headlessHost.hpp"
#include "hosts/standin/standIns.hpp"
#include "umbo/device.hpp"
#include "umbo/fb/dialogFb.hpp"
#include "umbo/phoneNotifications.hpp"

#include <gmock/gmock.h>

namespace tilepop {
namespace {

using testing::ElementsAre;

// The tests count on these figures: pack "single.1" sells product "gold" and brings 200 gold, and
// a missing heart takes 600 seconds to return.
constexpr const char* config = R"({
    "heart": {"max": 5, "time": 600},
    "notifications": {"7d": {"alert": "Come back", "sound": "bell"}},
    "inapps": {"single": {"1": {"id": "gold", "price": "$1", "value": {"gold": 200}}}}
})";

/// The hub of a phone with its purchases and notifications, and a server that answers orders from a list.
struct Phone {
    // The members are built from top to bottom and refer to those above them, so their order
    // matters.
    HeadlessHost host;
    StandIns standIns{host.engine};
    FakeStore service;
    umbo::Log log{host.system};
    umbo::Device device{host.engine, log};
    umbo::Fb fb;
    std::unique_ptr<umbo::Notifications> notifications = umbo::makeNotifications(host.engine, device, log);
    Data data{{host.engine, log, device, fb, *notifications, [](const std::string& key) { return key; }},
              {.srv = {.api = "http://server/", .ping = "http://server"}}};
    // The store service has to be in the engine before the Store is built from it, so withStore()
    // sets it on the way.
    umbo::Store store{withStore(), log};
    Purchase purchase{data, store, device, log};

    std::deque<std::string> orderReplies;
    std::vector<std::string> ordersSeen;
    std::string player = "7";  ///< Whom the server logs the game in as.

    // Files taken from another Phone bring its saved state along, which is how a test restarts the
    // game.
    explicit Phone(MemoryFiles files = {})
        : host{{.device = imaginaryDevice(DeviceKind::android), .files = withConfig(std::move(files))}} {}

    static MemoryFiles withConfig(MemoryFiles files) {
        // Set on every start, so files without a config get one and carried-over files get the
        // same one again.
        files[{Folder::resources, "streamingAssets/config.json"}] = config;
        return files;
    }

    Engine& withStore() {
        host.engine.services.store = &service;
        return host.engine;
    }

    void goOnline() {
        // The responder has to be in place before start, which sends the login. The wait then
        // gives the login, and the orders and retries that follow it, time to run.
        host.http.responder = [this](const HttpRequest& request) { return ScriptedHttp::ok(answer(request)); };
        data.start();
        host.wait(3s);
    }

    void logInAs(std::string id) {
        data.srv().disconnect();
        // Changed only after the disconnect, so that the next connect is the first to see the new
        // player.
        player = std::move(id);
        goOnline();
    }

    std::string answer(const HttpRequest& request) {
        if (request.url.ends_with("connect"))
            return R"({"uid": )" + player + R"(, "token": "t", "api": "device", "connected": "device"})";
        if (!request.url.ends_with("order")) return "{}";
        const umbo::DialogAnswer form{request.body};
        // A uid in the form would add a suffix to the entry. No test expects the suffix, so an
        // order that names its player makes the comparison fail.
        ordersSeen.push_back(form.parameter("oid").value_or("") + (form.parameter("uid") ? " with its player" : ""));
        // A used-up list means that the server accepts: "{}" holds no error.
        if (orderReplies.empty()) return "{}";
        std::string reply = orderReplies.front();
        orderReplies.pop_front();
        return reply;
    }

    int gold() const { return data.get(udata::gold); }

    // Writes each entry as its delay and its payload, such as "9 {"alert":"Over"}", so that one
    // comparison covers time and text.
    std::vector<std::string> scheduled() const {
        std::vector<std::string> entries;
        for (const auto& entry : standIns.notifications.scheduled) {
            entries.push_back(std::to_string(entry.delay.count()) + " " + entry.payload.dump());
        }
        return entries;
    }
};

TEST(Purchase, KeepsRetriesOrDropsOrdersByTheServersAnswer) {
    const std::string failed = R"({"error": "failed"})";
    const struct {
        std::deque<std::string> replies;
        std::vector<std::string> sent;
        std::vector<std::string> blocked;
    } cases[] = {
        {{}, {"a", "b"}, {}},
        {{failed}, {"a", "b", "a"}, {}},
        {{failed, "{}", failed, failed, failed, failed}, {"a", "b", "a", "a", "a"}, {}},
        {{R"({"error": "invalid"})"}, {"a", "b"}, {}},
        {{R"({"status": "fraud", "msg": "Cheat"})"}, {"a", "b"}, {"Cheat"}},
    };
    for (const auto& test : cases) {
        Phone phone;
        std::vector<std::string> blocked;
        phone.host.engine.events.listen<BlockedEvent>(phone.data, [&](auto event) { blocked.push_back(event.reason); });
        // Reported before the login, so both orders wait in the queue and go out together in
        // goOnline.
        for (const char* oid : {"a", "b"}) phone.service.report("purchased", "gold", oid);
        phone.orderReplies = test.replies;
        phone.goOnline();
        EXPECT_EQ(phone.ordersSeen, test.sent);
        EXPECT_EQ(blocked, test.blocked);
        EXPECT_TRUE(phone.purchase.q().empty());
    }
}

TEST(Purchase, AnOrderWaitsForThePlayerWhoBoughtIt) {
    Phone phone;
    phone.goOnline();
    phone.logInAs("8");
    phone.service.report("purchased", "gold", "bought as 8");
    phone.host.wait(3s);
    // The order goes to the player logged in at the time of the sale, not to 7, who was first.
    EXPECT_THAT(phone.ordersSeen, ElementsAre("bought as 8"));

    phone.logInAs("7");
    phone.data.srv().disconnect();
    phone.service.report("purchased", "gold", "bought as 7");  // Offline, so unreported when the game goes on as 8.
    Phone restarted{phone.host.files.memory};
    restarted.player = "8";
    restarted.goOnline();
    EXPECT_THAT(restarted.ordersSeen, testing::IsEmpty());
    // Player 8 must neither send the order nor lose it for 7; it stays in the queue.
    ASSERT_EQ(restarted.purchase.q().size(), 1u);

    restarted.logInAs("7");
    EXPECT_THAT(restarted.ordersSeen, ElementsAre("bought as 7"));
    EXPECT_TRUE(restarted.purchase.q().empty());
}

TEST(Purchase, CreditsALateSaleOnceEvenAcrossARestart) {
    Phone phone;
    const int before = phone.gold();
    // No purchase is open here, so the sale is credited by its product id alone.
    phone.service.report("purchased", "gold", "late");
    phone.service.report("purchased", "unknown", "foreign");
    EXPECT_EQ(phone.gold(), before + 200);
    // A product that the config does not know brings no gold, but it is consumed like the known
    // one.
    EXPECT_THAT(phone.service.calls, ElementsAre("load gold", "consume gold", "consume unknown"));

    Phone restarted{phone.host.files.memory};
    restarted.service.report("purchased", "gold", "late");
    EXPECT_EQ(restarted.gold(), before + 200);
    // The repeated sale is consumed again although it brings nothing: the credit depends on the
    // order id already being known, while the store still has to be settled.
    EXPECT_THAT(restarted.service.calls, ElementsAre("consume gold"));
    // Still one order, so the repeat has not been queued a second time.
    ASSERT_EQ(restarted.purchase.q().size(), 1u);
    EXPECT_EQ(restarted.purchase.q()[0].at("pack").text(), "single.1");

    // Nor does the old sale pass for the answer to a new purchase.
    restarted.data.start();
    restarted.purchase.buy("single", "1", restarted.data, [](const auto& value) { EXPECT_FALSE(value); });
    restarted.service.report("purchased", "gold", "late");
    EXPECT_EQ(restarted.gold(), before + 200);
}

TEST(Purchase, KeepsTheLoginWhileTheStoreIsInFront) {
    Phone phone;
    phone.goOnline();
    EXPECT_EQ(phone.purchase.packs().at("single").at("1").price, "1,50 EUR");
    EXPECT_THAT(phone.service.calls, ElementsAre("load gold")) << "the same version is not taken twice";

    std::vector<bool> answers;
    // The config has no pack "9", so that purchase is refused without reaching the store; "1"
    // stays open until the store reports.
    for (const char* id : {"9", "1"}) {
        phone.purchase.buy("single", id, phone.data, [&](const auto& value) { answers.push_back(value.has_value()); });
    }
    phone.host.send(AppEvent::suspend);
    // A suspend normally drops the login, as the last lines show. An open purchase prevents this,
    // since the store's own screen also sends the game to the background.
    EXPECT_TRUE(phone.data.connected());

    phone.service.report("cancelled", "gold", "t1");
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_TRUE(phone.purchase.q().empty());
    phone.host.send(AppEvent::suspend);
    EXPECT_FALSE(phone.data.connected());
}

TEST(Notifications, ASuspendSchedulesWhatIsPendingAndAResumeCancelsIt) {
    // The delays are in seconds: 3 * 86400 = 259200 and 7 * 86400 = 604800. The config supplies
    // only the 7d text; the alert for 3d is a bare key because the translator in Phone returns its
    // key.
    const std::string in3d = R"(259200 {"alert":"note.3d"})";
    const std::string in7d = R"(604800 {"alert":"Come back","sound":"bell"})";
    const struct {
        const char* name;
        std::function<void(Data&)> before;
        std::vector<std::string> scheduled;
    } cases[] = {
        {"full hearts", [](Data& data) { data.fireAll(); }, {in3d, in7d}},
        {"three hearts short",
         [](Data& data) { data.hearts(-3); },
         {in3d, in7d, R"(1800 {"alert":"note.hearts.full"})"}},
        {"a tournament",
         [](Data& data) { data.notification("star", data.now() + 9, "Over"); },
         {in3d, in7d, R"(9 {"alert":"Over"})"}},
        {"one that is due", [](Data& data) { data.notification("star", data.now(), "Over"); }, {in3d, in7d}},
        {"switched off", [](Data& data) { data.notifications(false); }, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Phone phone;
        phone.host.send(AppEvent::start);
        test.before(phone.data);
        phone.host.send(AppEvent::suspend);
        EXPECT_EQ(phone.scheduled(), test.scheduled);
        // The badge is cleared along with the scheduling, and left alone when notifications are
        // switched off.
        EXPECT_EQ(phone.standIns.notifications.badge == 0, !test.scheduled.empty());

        phone.host.send(AppEvent::resume);
        EXPECT_THAT(phone.scheduled(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace tilepop
