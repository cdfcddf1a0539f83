#include "server/api/api.hpp"

#include "hosts/native/assetFolder.hpp"
#include "server/api/login.hpp"
#include "server/api/methods.hpp"

#include <algorithm>

namespace tilepop::server {
namespace {

struct Method {
    std::string_view name;
    Json (*run)(const Call&);
    bool Options::*enabledBy = nullptr;
};

constexpr Method table[] = {
    {"data", methods::data},
    {"powerups", methods::powerups},
    {"config", methods::config},
    {"configs", methods::configs},
    {"devReset", methods::devReset, &Options::developer},
    {"status", methods::status},
    {"hearts", methods::hearts},
    {"setName", methods::setName},
    {"getNames", methods::getNames},
    {"teamNames", methods::teamNames},
    {"friends", methods::friends},
    {"incLevelCount", methods::incLevelCount},
    {"setLevels", methods::setLevels},
    {"getLevelRate", methods::getLevelRate},
    {"getFriendsLevels", methods::getFriendsLevels},
    {"achieves", methods::achieves},
    {"order", methods::order, &Options::testPurchases},
    {"offers", methods::offers},
    {"cPing", methods::cPing},
    {"cList", methods::cList},
    {"cFin", methods::cFin},
    {"cFix", methods::cFix},
    {"cData", methods::cData},
    {"tourList", methods::tourList},
    {"teamData", methods::teamData},
    {"teamInfo", methods::teamInfo},
    {"teamSearch", methods::teamSearch},
    {"teamTop", methods::teamTop},
    {"teamCreate", methods::teamCreate},
    {"teamUpdate", methods::teamUpdate},
    {"teamJoin", methods::teamJoin},
    {"teamLeave", methods::teamLeave},
    {"teamCancel", methods::teamCancel},
    {"teamAdmin", methods::teamAdmin},
    {"teamHelp", methods::teamHelp},
    {"teamChat", methods::teamChat},
};

const Method& methodNamed(std::string_view name, const Options& options) {
    const auto* method = std::ranges::find(table, name, &Method::name);
    if (method == std::end(table)) throw Refusal{"unknown"};
    if (method->enabledBy && !(options.*method->enabledBy)) throw Refusal{"forbidden"};
    return *method;
}

std::filesystem::path documentsFolder(const Options& options) {
    if (!options.documents.empty()) return options.documents;
    return findAssetFolder() + "/streamingAssets";
}

}  // namespace

Api::Api(const Options& options, Database& database, ProfileSource profileSource)
    : options_{options},
      database_{database},
      profileSource_{std::move(profileSource)},
      documents_{documentsFolder(options), database} {
    if (!documents_.current().at("config").data.isObject()) {
        throw std::runtime_error{"cannot read config.json in " + documentsFolder(options).string()};
    }
}

JsonDocument Api::answer(std::string_view method, const Form& form, EpochSeconds now) {
    try {
        return JsonDocument{dispatch(method, form, now)};
    } catch (const Refusal& refusal) {
        return JsonDocument{Json{{"error", refusal.word}}};
    }
}

Json Api::dispatch(std::string_view method, const Form& form, EpochSeconds now) {
    const Documents documents = documents_.current();
    Call call{.database = database_, .documents = documents, .form = form, .now = now};
    Json reply;
    if (method == "connect") {
        // The social network may take its time, and other calls must not wait for it.
        const Login login = verifiedLogin(form, profileSource_);
        database_.transact([&] { reply = connect(call, login); });
    } else {
        database_.transact([&] {
            call.player = authenticate(call);
            reply = methodNamed(method, options_).run(call);
        });
    }
    return reply;
}

}  // namespace tilepop::server
