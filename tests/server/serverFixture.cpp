/*
 * Runs a server for a test on temporary folders and speaks to it as a client would, through real
 * HTTP requests. The constructor writes the documents and then starts the server. A Caller logs in
 * with connect(), keeps the token and adds it to its later forms. Tests steer the server through
 * its clock, its documents and restart().
 */
#include "server/serverFixture.hpp"

#include "hosts/native/curlHttp.hpp"
#include "server/base/form.hpp"

#include <fmt/format.h>

#include <fstream>

namespace tilepop::server {

Json Caller::operator()(const std::string& method, const std::string& form) const {
    // Before a login the token is empty and is not sent. With an empty form the body begins with
    // `&`, which the server accepts.
    const std::string body = token.empty() ? form : form + "&token=" + token;
    const HttpResponse response = CurlHttp::fetch({HttpMethod::post, address + "/tilepop/" + method, body});
    // An HTTP failure takes the shape of a refusal, so outcome() returns "500" for it.
    if (response.status != 200) return {{"error", std::to_string(response.status)}};
    return Json::parse(response.body);
}

std::string Caller::outcome(const std::string& method, const std::string& form) const {
    const Json reply = (*this)(method, form);
    return reply.value("error", reply.value("status", ""));
}

Json Caller::connect(const std::string& form) {
    Json reply = (*this)("connect", form);
    // A refused login leaves the earlier token and uid in place.
    if (reply.contains("token")) {
        token = reply["token"];
        // Kept as text, so that tests can append it to a form: the number 2 becomes "2".
        uid = reply["uid"].dump();
    }
    return reply;
}

Caller logIn(const std::string& address, const std::string& device) {
    Caller caller{address};
    caller.connect("api=device&key=" + device);
    return caller;
}

// `data` and `documents` are declared before `options` in the class, so their paths exist when
// `options` is filled.
ServerTest::ServerTest()
    : options{.data = data.path(),
              .documents = documents.path(),
              .testPurchases = true,
              .developer = true,
              .social = true,
              .now = start} {
    writeDocument("config", R"({
        "heart": {"max": 5, "time": 600},
        "game": {"episode": {"max": 2}},
        "powerups": {"b1": {"target": "start", "price": {"gold": 30}, "value": 3}, "b4": {"target": "game"}},
        "inapps": {"multi": {"1": {"value": {"gold": 300}, "status": {"id": "heart", "time": 3600}}}},
        "team": {"level": 3}})");
    writeDocument("achieves", R"({
        "plays": {"v": [2, 5], "reward": {"gold": [20, 40], "heart": 1}},
        "veteran": {"vid": "plays", "v": [100], "reward": {"chest": 1}},
        "loc": {"method": "max", "v": [3], "reward": {"gold": 5}},
        "fewest": {"method": "min", "v": [50], "reward": {"gold": 5}}})");
    writeDocument("layouts", R"({"1": [{}, {}], "2": [{}, {}, {}]})");
    restart();
}

void ServerTest::restart() {
    // emplace() destroys a running server before it builds the next, so two never share the
    // database or the port.
    server.emplace(options);
    // Remembered for the next start, because Callers hold the address as text.
    options.port = server->port();
}

void ServerTest::writeDocument(const std::string& id, const std::string& content) const {
    // The temporary stream is closed at the end of the statement, so the content is on disk when
    // the method returns.
    std::ofstream{documents.path() + "/" + id + ".json"} << content;
}

Caller ServerTest::player(const std::string& device, int level) const {
    Caller caller = player(device);
    caller("data", fmt::format("level={}", level));
    return caller;
}

HttpResponse ServerTest::get(const std::string& path) const {
    return CurlHttp::fetch({.url = server->address() + path, .followRedirects = false});
}

std::string ServerTest::accessToken(int account, const std::string& scope) const {
    const std::string end = get(fmt::format("/social/dialog/allow?account={}&scope={}&redirect_uri={}/social/done",
                                            account, scope, server->address()))
                                .location;
    // The token is taken from the query of the redirect, which get() returns instead of following
    // it.
    return Form{end.substr(end.find('?') + 1)}.text("access_token", 100);
}

std::string ServerTest::socialLogin(int account) const {
    return fmt::format("api=fb&key={}&access_token={}", account, accessToken(account));
}

}  // namespace tilepop::server
