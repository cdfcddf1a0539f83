/*
 * Builds a small game from a test's options and walks through its menus by tapping, with a
 * scripted server behind the game's HTTP client. Both ways of construction end in the private
 * constructor, which installs the responder and waits for the home page. `serve` looks into
 * `replies` and `held` at each request, so a test may change them between two steps. A restart is
 * a second game built from the files of the first.
 */
#include "menuVisitor.hpp"

#include "app/app.hpp"
#include "drive/level.hpp"
#include "hosts/native/curlHttp.hpp"
#include "umbo/core.hpp"

#include <nlohmann/json.hpp>

namespace tilepop {
namespace {

constexpr const char* configFile = "streamingAssets/config.json";

drive::GameOptions prepared(const VisitOptions& visit) {
    Json config = Json::parse(*HeadlessFiles{}.read(Folder::resources, configFile));
    // Set before the merge, so that a visit's own `config` can still override it. In a merge patch
    // null removes a key instead of storing null.
    config["game"]["episode"]["max"] = 3;
    config.merge_patch(Json::parse(visit.config));

    const Json level = Json::parse(visit.layout);
    const Json episode = Json::array({level, level, level});

    drive::GameOptions options = visit.game;
    // Written after `visit.game` is copied, so these entries win over files of the same name in
    // it.
    options.files[{Folder::resources, configFile}] = config.dump();
    options.files[{Folder::resources, "streamingAssets/layouts.json"}] =
        Json{{"1", episode}, {"2", episode}, {"3", episode}}.dump();
    options.files[{Folder::resources, "streamingAssets/help.json"}] = visit.help;
    options.files[{Folder::documents, "udata.orv"}] = Json{{"set", Json::parse(visit.udata)}}.dump();
    options.files[{Folder::documents, "ulocal.orv"}] = visit.ulocal;
    return options;
}

}  // namespace

MenuVisitor::MenuVisitor(const VisitOptions& options) : MenuVisitor{prepared(options), options.online} {}

MenuVisitor::MenuVisitor(const drive::GameOptions& options, bool online,
                         const std::map<std::string, std::string>& answers)
    : Game{options},
      replies{{"connect", R"({"uid": 42, "token": "t", "api": "device", "connected": "device"})"}},
      shell{app().shell()},
      data{shell.data},
      realServer_{!options.server.empty()} {
    // Replacing the whole map also drops the scripted `connect`, so the login goes to the real
    // server. `answers` are laid over whichever map is left.
    if (realServer_) replies = {{"configs", "{}"}};  // The small game stays as it is.
    for (const auto& [method, reply] : answers) replies[method] = reply;
    if (online) http.responder = [this](const HttpRequest& request) { return serve(request); };
    EXPECT_TRUE(waitFor("events/gallery.png"));
    wait(1s);
}

MenuVisitor::~MenuVisitor() {
    EXPECT_EQ(engine.diagnostics.missing(), std::set<std::string>{});
}

std::optional<HttpResponse> MenuVisitor::serve(const HttpRequest& request) const {
    const std::string method = request.url.substr(request.url.rfind('/') + 1);
    // Comes first, so a held method stays open even when it has a scripted reply.
    if (held.contains(method)) return std::nullopt;
    const auto reply = replies.find(method);
    if (reply == replies.end() && realServer_) return CurlHttp::fetch(request);
    return ScriptedHttp::ok(reply == replies.end() ? R"({"error": "unknown"})" : reply->second);
}

void MenuVisitor::pick(std::string_view name) {
    EXPECT_TRUE(waitFor(name)) << name;
    wait(400ms);
    click(name);
    wait(400ms);
}

void MenuVisitor::winLevel(int stars) {
    shell.topUI.addStars(stars, data.level());
    EXPECT_TRUE(waitUntil([this] { return !shell.topUI.isBlocked(); }));
}

void MenuVisitor::answer(const std::string& method, const std::string& reply) {
    EXPECT_TRUE(http.answer("/" + method, ScriptedHttp::ok(reply))) << method;
    wait(500ms);
}

std::vector<std::string> MenuVisitor::sent(const std::string& method) const {
    std::vector<std::string> bodies;
    for (const HttpRequest& request : http.sentTo("/" + method)) {
        // For example "token=t&claim=1&rid=7" becomes "claim=1"; the order of the remaining fields
        // is kept.
        std::vector<std::string> fields = umbo::Array::split(request.body, "&");
        std::erase_if(
            fields, [](const std::string& field) { return field.starts_with("token=") || field.starts_with("rid="); });
        bodies.push_back(umbo::Array::join(fields, "&"));
    }
    return bodies;
}

void MenuVisitor::makeTheMove(bool winning) {
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(drive::passIntro(*this));
    wait(3s);
    drive::tapCell(*this, {winning ? 1 : 9, 5});
    if (!winning) pick("close-btn.png");
    EXPECT_TRUE(waitFor(text(winning ? "menu.continue" : "menu.replay")));
}

std::unique_ptr<MenuVisitor> MenuVisitor::restarted(bool online) const {
    // The constructor is private, so `std::make_unique` could not call it. The files are handed
    // over directly, without another pass through `prepared`.
    return std::unique_ptr<MenuVisitor>{
        new MenuVisitor{drive::GameOptions{.files = files.memory}, online, online ? replies : decltype(replies){}}};
}

Amounts MenuVisitor::savedGoods() const {
    drive::Game again{{.files = files.memory}};
    const Data& saved = again.app().shell().data;
    // Boosters at zero are left out, but gold is present even at zero, so expected amounts have to
    // name it.
    Amounts goods = nonZero(saved.powerups.values());
    goods["gold"] = saved.get(udata::gold);
    return goods;
}

}  // namespace tilepop
