/*
 * Puts a whole hub inside the test process: documents packed as files, a scripted server and a
 * social network with constant answers. The constructor packs the documents and installs the
 * responder before restart() builds the first Data, since that one starts from the files. A test
 * then fills `replies` and `held`, changes things through `data`, lets settle() run the clock, and
 * reads with posted() what was sent, which also empties the record of requests.
 */
#include "fixture.hpp"

#include "umbo/core.hpp"
#include "umbo/net.hpp"

namespace tilepop {
namespace {

const std::string api = "http://host/api/";

// Expected values in the tests rest on these numbers: with at most 5 hearts at 600 seconds each, a
// loss of all five takes 3000 seconds to come back.
constexpr const char* config = R"({
    "game": {"episode": {"max": 10}},
    "heart": {"max": 5, "time": 600},
    "hero": [{"name": "Cat", "power": "b7"}, {"name": "Later", "v": "99"}, {"name": "Fox", "power": "b10"}],
    "powerups": {"b1": {"target": "start", "price": {"gold": 60}, "value": 3}, "b2": {"target": "start"},
                 "b4": {"target": "game"}, "b7": {}},
    "starbox": {"stars": 20, "reward": {"gold": 5}},
    "timebox": {"time": 60, "reward": {"gold": 6}}})";

constexpr const char* achieves = R"({
    "plays": {"v": [10, 50], "reward": {"gold": [20, 40], "heart": 1}},
    "veteran": {"vid": "plays", "v": [100]},
    "loc": {"method": "max", "v": [9]},
    "fast": {"method": "min", "v": [99]}})";

}  // namespace

void FakeFb::init(const umbo::FbSettings&, const Owner&, Callback ready) {
    active_ = true;
    ready();
}

void FakeFb::login(const std::string&, const Owner&, Listener listener) {
    connected_ = loginPhase == "login";
    listener({.type = "session", .phase = loginPhase});
}

std::optional<AccessToken> FakeFb::getCurrentAccessToken() const {
    return AccessToken{.userId = "42", .token = "fbsecret"};
}

void FakeFb::request(const std::string&, HttpMethod, const umbo::Params&, const Owner&, OnGraph callback) {
    callback({.status = 200, .response = parsed(R"({"data": [{"id": "43", "name": "Ann"}, {"id": "44"}]})")});
}

// Takes the result without a check, so the text must be valid JSON.
JsonDocument parsed(std::string_view text) {
    return JsonDocument::parse(text).value();
}

HubTest::HubTest() {
    package("config", config);
    package("achieves", achieves);
    package("layouts", R"({"1": [{"mvs": 11}, {"mvs": 12}], "2": [], "9": [{"mvs": 91}], "10": [{"mvs": 101}, {}]})");
    replies["connect"] = R"({"uid": 7, "token": "secret", "api": "device", "connected": "device"})";
    http.responder = [this](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (request.method == HttpMethod::head) return ScriptedHttp::ok();
        const std::string method = request.url.substr(api.size());
        // Checked before `replies`, so a held method stays open even if it has a reply.
        if (held.contains(method)) return std::nullopt;
        return ScriptedHttp::ok(replies.contains(method) ? replies[method] : "{}");
    };
    restart();
}

void HubTest::restart() {
    // The new Data is complete before the assignment destroys the old one.
    data = std::make_unique<Data>(
        DataServices{engine, log, device, fb, reminders, [](const std::string& key) { return key; }},
        DataSettings{.srv = {.api = api, .ping = "http://host"}});
}

void HubTest::package(const std::string& id, std::string text) {
    files.put(Folder::resources, "streamingAssets/" + id + ".json", std::move(text));
}

void HubTest::logIn() {
    data->start();
    settle();
    ASSERT_TRUE(data->connected());
    posted();
}

void HubTest::logInAs(const std::string& player, const std::string& name) {
    const std::string named = name.empty() ? "" : R"(, "name": ")" + name + R"(")";
    // The player goes in without quotes, so it must be digits. The reply stays in place for later
    // logins too.
    replies["connect"] =
        R"({"uid": )" + player + R"(, "token": "secret", "api": "device", "connected": "device")" + named + "}";
    data->start();
    settle();
}

void HubTest::answer(const std::string& method, std::string reply) {
    settle();
    // Lifted before the answer, so that a request which the answer sets off is served from
    // `replies`.
    held.erase(method);
    ASSERT_TRUE(http.answer(api + method, ScriptedHttp::ok(std::move(reply)))) << method;
    settle();
}

HubTest::Texts HubTest::posted() {
    Texts posts;
    for (const HttpRequest& request : std::exchange(http.requests, {})) {
        if (request.method != HttpMethod::post) continue;
        // Decoding comes before splitting, so expected texts read plainly, as in "stats[plays]=1",
        // but a value with "&" in it would come apart.
        Texts pairs = umbo::Array::split(umbo::net::urldecode(request.body), "&");
        std::erase(pairs, "token=secret");
        if (!withIds) std::erase_if(pairs, [](const std::string& pair) { return pair.starts_with("rid="); });
        posts.push_back(request.url.substr(api.size()) + (pairs.empty() ? "" : "?") + umbo::Array::join(pairs, "&"));
    }
    return posts;
}

}  // namespace tilepop
