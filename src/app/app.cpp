#include "app/app.hpp"

#include "app/config.hpp"
#include "app/launch.hpp"
#include "app/pages.hpp"
#include "core/shell.hpp"
#include "core/windows/alert.hpp"
#include "core/windows/shop.hpp"
#include "data/purchase.hpp"
#include "scenes/friends.hpp"
#include "umbo/ads/main.hpp"
#include "umbo/fb/makeFb.hpp"
#include "umbo/phoneNotifications.hpp"

#include <fmt/core.h>

namespace tilepop {
namespace {

DataSettings dataSettings(const AppOptions& options) {
    const std::string host = options.server.empty() ? std::string{config::apiHost} : options.server;
    const std::string api = host + std::string{config::apiPath};
    return {.srv = {.api = api, .ping = host, .res = fmt::format("{}{}", config::resourceHost, config::apiPath)},
            .fb = {.appId = std::string{config::fbAppId},
                   .inapps = api + "fbpack?pack=",
                   .addresses = {.dialogs = host + std::string{config::fbDialogPath},
                                 .graph = host + std::string{config::fbGraphPath},
                                 .redirect = host + std::string{config::fbRedirectPath}}}};
}

}  // namespace

/// Owns the services, in the order they start in, and ties the lower ones to the higher.
class App::Main : public Owner {
public:
    Main(Engine& engine, const AppOptions& options)
        : engine_{engine},
          log_{engine.system},
          logger_{log_.setMute({.d = true, .i = true, .w = false, .e = false, .print = true}).px("main")},
          device_{engine, log_},
          ui_{engine, device_.storage(config::fbAppId, config::appName), log_},
          fb_{umbo::makeFb(engine, device_, log_)},
          notifications_{umbo::makeNotifications(engine, device_, log_)},
          data_{{engine, log_, device_, *fb_, *notifications_, [this](const std::string& key) { return ui_.LOC(key); }},
                dataSettings(options)},
          store_{engine, log_, fb_.get()},
          purchase_{data_, store_, device_, log_},
          ads_{engine, log_},
          shell_{ui_, data_, purchase_, prepareToolkit(), options.developer} {
        engine.system.hideStatusBar();
        enterImmersiveMode();
        tieAds();
        tieWindows();
        data_.fbConnectType(device_.platform("html5") ? FbWish::always
                            : device_.isSimulator()   ? FbWish::never
                                                      : FbWish::automatic);
        defineSettings();
        tieAudio();
        listenToServer();
        addPages(shell_);
        engine.events.listen<KeyEvent>(*this, [this](const KeyEvent& event) { onKey(event); });
        device_.listen(*this, [this](AppEvent event) { onAppEvent(event); });
        data_.fireAll();
        launch(shell_);
    }

    Shell& shell() { return shell_; }

private:
    /// Gives the toolkit all it needs before anything is drawn.
    Catalogues prepareToolkit() {
        Catalogues catalogues = loadConstants(ui_);
        registerSheets(ui_);
        follow("fontfix", [this](JsonView fix) {
            for (const auto& [font, offset] : ui_.fonts.applyFix(fix)) logger_.warning("fontfix:set ->", font, offset);
        });
        ui_.LOC.load(data_.configDir() + "locales.json");
        follow("locales", [this](JsonView texts) { ui_.LOC.set(texts); });
        return catalogues;
    }

    /// Applies a configuration document now, and again whenever the server has a newer one.
    void follow(const std::string& id, const std::function<void(JsonView)>& apply) {
        apply(data_.config(id).data);
        data_.listen<ConfigRecord>(id, *this, [apply](const ConfigRecord& record) { apply(record.data); });
    }

    void tieAds() {
        ads_.handle<umbo::Ads::Reward>(*this, [this](const auto&) { engine_.events.send(umbo::RewardEarned{}); });
        ads_.handle<umbo::Ads::Playing>(*this, [this](const auto& report) { engine_.events.send(report.phase); });
        data_.listen<ConfigRecord>("ads", *this, [this](const ConfigRecord& record) {
            if (data_.connected()) ads_.setup(record.data, data_.uid());
        });
        shell_.links.videoLoaded = [this] { return ads_.loaded(umbo::rewardedVideo, true); };
        shell_.links.showVideo = [this] { ads_.show(umbo::rewardedVideo); };
    }

    void tieWindows() {
        ShellLinks& links = shell_.links;
        links.showShop = [this](const ShopRequest& request) { showShop(shell_, request); };
        links.levelPanel = [this](Group& parent, const LevelRecord& level) { levelPanel(shell_, parent, level); };
        links.levelRate = [this](Group& parent, const LevelRecord& level, bool won, int score) {
            levelRate(shell_, parent, level, won, score);
        };
    }

    void defineSettings() {
        Storage& settings = data_.misc();
        settings.def(ulocal::player_name);
        for (const auto& key : {ulocal::notifications_active, ulocal::current_hero, ulocal::current_episode,
                                ulocal::sound_active, ulocal::music_active, ulocal::wait_update}) {
            settings.def(key);
        }
    }

    void tieAudio() {
        Storage& settings = data_.misc();
        Audio& audio = ui_.audio;
        audio.onSoundSwitch = [&settings](bool on) { settings.set(ulocal::sound_active, on ? 1 : 0); };
        audio.onMusicSwitch = [&settings](bool on) { settings.set(ulocal::music_active, on ? 1 : 0); };
        audio.turnSoundOn(settings.get(ulocal::sound_active) == 1);
        audio.turnMusicOn(settings.get(ulocal::music_active) == 1);
    }

    void listenToServer() {
        engine_.events.listen<BlockedEvent>(*this, [this](const BlockedEvent& event) { onBlocked(event.reason); });
        data_.handle<umbo::Server::Collision>(*this, [this](const auto& collision) {
            askAboutCollision(collision);
            return true;
        });
    }

    void onBlocked(const std::string& reason) {
        logger_.warning("BLOCKED << reason", reason);
        if (!std::exchange(applicationblocked_, true)) showBlocked(shell_, reason, supportLink());
        data_.srv().disconnect();
    }

    std::string supportLink() const {
        return config::maker.supportMail(data_.uid(), device_.platform(), data_.cfg().v);
    }

    void askAboutCollision(const umbo::Server::Collision& collision) {
        showAlert(shell_, {.title = ui_.LOC("resolve.cap"),
                           .text = ui_.LOC("resolve.text." + collision.proposal),
                           .buttons = {ui_.LOC("resolve.yes"), ui_.LOC("resolve.no")},
                           .callback = [collision](int index) {
                               if (index == 1) collision.confirm(collision.proposal);
                           }});
    }

    void onKey(const KeyEvent& event) {
        if (event.phase != KeyPhase::up || (event.key != Key::back && event.key != Key::escape)) return;
        const int attached = shell_.backKey.attached();
        if (attached == 0 && engine_.scenes.currentName() != "scenes.gameplay") shell_.confirmExit();
        shell_.backKey.press();
        engine_.events.send(BackButtonEvent{attached});
    }

    void onAppEvent(AppEvent event) {
        if (event == AppEvent::suspend) engine_.events.send(SuspendEvent{});
        if (event != AppEvent::resume) return;
        engine_.events.send(ResumeEvent{});
        engine_.events.send(HomeEvent{});
        enterImmersiveMode();
    }

    void enterImmersiveMode() {
        if (device_.platform("android")) engine_.system.systemBars(SystemBars::immersiveSticky);
    }

    Engine& engine_;
    umbo::Log log_;
    umbo::Logger logger_;
    umbo::Device device_;
    Ui ui_;
    std::unique_ptr<umbo::Fb> fb_;
    std::unique_ptr<umbo::Notifications> notifications_;
    Data data_;
    umbo::Store store_;
    Purchase purchase_;
    umbo::Ads ads_;
    Shell shell_;
    bool applicationblocked_ = false;
};

EngineOptions App::engineOptions() {
    return {.fallbackFonts = {"res/fonts/pbold", "res/fonts/fallback"}};
}

App::App(Engine& engine, const AppOptions& options) : main_{std::make_unique<Main>(engine, options)} {}

App::~App() = default;

Shell& App::shell() {
    return main_->shell();
}

}  // namespace tilepop
