/*
 * Puts the game together and decides when it may start. `App` builds `Main` at once when it needs
 * no save lock or gets it; otherwise it shows `Elsewhere` until the player takes the save over.
 * `Main` owns the services and connects them with callbacks and engine events: failed writes, ads,
 * settings, sound, server messages, keys and the system's suspend and resume. The order of its
 * members and of the steps in its constructor matters, since later ones use earlier ones.
 */
#include "app/app.hpp"

#include "app/boot.hpp"
#include "app/config.hpp"
#include "app/launch.hpp"
#include "app/pages.hpp"
#include "app/texts.hpp"
#include "core/shell.hpp"
#include "core/windows/alert.hpp"
#include "data/purchase.hpp"
#include "scenes/friends.hpp"
#include "umbo/ads/main.hpp"
#include "umbo/fb/makeFb.hpp"
#include "umbo/phoneNotifications.hpp"

#include <fmt/core.h>

namespace tilepop {
namespace {

// One host serves the API, the ping and the social network. With the server `H`, the API is
// `H/tilepop/` and a purchase goes to `H/tilepop/fbpack?pack=`. Resources come from the packaged
// host whichever server is set.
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

Catalogues loadTables(Ui& ui) {
    Catalogues catalogues = loadConstants(ui);
    registerSheets(ui);
    return catalogues;
}

/// While a write fails, the records that it left unsaved are tried again this often.
constexpr Millis retryTime = 10s;

}  // namespace

/// What a game shows while another one holds its save: the splash, and the question whether to play here instead. It
/// reads none of the player's files, so its texts are the packaged ones.
class App::Elsewhere {
public:
    Elsewhere(Engine& engine, SaveLock& lock, std::function<void()> taken)
        : boot_{engine},
          ui_{engine, boot_.device, boot_.log},
          catalogues_{loadTables(ui_)},
          splash_{Launch::showSplash(ui_)},
          layer_{ui_.createGroup(engine.stage)} {
        ui_.LOC.load(DataSettings{}.configDir + "locales.json");
        const Locales& LOC = ui_.LOC;
        // There is a single button, so the callback ignores which one was pressed. It only asks
        // for the save; `taken` runs later, from the host's loop.
        showAlert(ui_, layer_,
                  {.title = LOC("elsewhere.cap"),
                   .text = LOC("elsewhere.text"),
                   .buttons = {LOC("elsewhere.here")},
                   .callback = [&lock, taken = std::move(taken)](int) { lock.takeOver(taken); }});
    }

    // The groups hang on the engine's stage, which lives on, so they are removed by hand;
    // otherwise they would stay on the screen with the game that follows.
    ~Elsewhere() {
        splash_.kill();
        layer_.kill();
    }

    Elsewhere(const Elsewhere&) = delete;
    Elsewhere& operator=(const Elsewhere&) = delete;

private:
    Boot boot_;
    Ui ui_;
    const Catalogues catalogues_;
    Group& splash_;
    Group& layer_;
};

/// Owns the services, in the order they start in, and ties the lower ones to the higher.
class App::Main : public Owner {
public:
    Main(Engine& engine, const AppOptions& options)
        : engine_{engine},
          boot_{engine},
          ui_{engine, device_, log_},
          catalogues_{loadTables(ui_)},
          fb_{umbo::makeFb(engine, device_, log_)},
          notifications_{umbo::makeNotifications(engine, device_, log_)},
          data_{{engine, log_, device_, *fb_, *notifications_, [this](const std::string& key) { return ui_.LOC(key); }},
                dataSettings(options)},
          store_{engine, log_, fb_.get()},
          purchase_{data_, store_, device_, log_},
          texts_{ui_, data_, boot_.logger},
          ads_{engine, log_},
          shell_{ui_, data_, purchase_, ads_, catalogues_, options.developer},
          launch_{shell_, boot_.logger},
          writes_{options.writes} {
        // Before the first save of the body, which may credit what a kill left owed.
        if (writes_) *writes_ = [this](bool took) { written(took); };
        // What a killed game left undone, once the texts are there for the reminders that it may set.
        data_.ledger.settle();
        tieAds();
        // The shell gets the rating as a callback, so that core code can open it without knowing
        // the scene.
        shell_.levelRate = [this](Group& parent, const LevelRecord& level, bool won, int score) {
            levelRate(shell_, parent, level, won, score);
        };
        // The browser is tested first, so it gets `always` even if the device also calls itself a
        // simulator.
        data_.fbConnectType(device_.platform("html5") ? FbWish::always
                            : device_.isSimulator()   ? FbWish::never
                                                      : FbWish::automatic);
        // The settings are defined before `tieAudio` reads two of them.
        defineSettings();
        tieAudio();
        listenToServer();
        addPages(shell_);
        engine.events.listen<KeyEvent>(*this, [this](const KeyEvent& event) { onKey(event); });
        device_.listen(*this, [this](AppEvent event) { onAppEvent(event); });
        // Comes after the listeners above, which would otherwise miss what is sent here.
        data_.fireAll();
        if (options.saveLock && !options.saveLock->guards()) warnOfUnguarded();
    }

    ~Main() {
        // The host's function object outlives the game and holds `this`, so it is emptied before
        // the members go.
        if (writes_) *writes_ = {};
    }

    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    Shell& shell() { return shell_; }

private:
    /// A record whose write failed is written again only when it is saved again, so after a write that takes, every
    /// record saves what it holds. This is heard in the middle of a save, and answered after it.
    void written(bool took) {
        // Only a change matters. A success while nothing is unsaved, or another failure while
        // something is, returns here; the first failure and the first success after it go on.
        if (took != unsaved_) return;
        unsaved_ = !took;
        if (took) {
            // By the time the timer fires, the save that reported this has ended, so the records
            // are not saved from inside it.
            engine_.timers.delayProtected(0ms, *this, [this] { saveAll(); });
            return;
        }
        engine_.timers.delayProtected(0ms, *this, [this] {
            // The flag is never cleared, so a second spell of failures in the same run is retried
            // without another alert.
            if (!std::exchange(warnedOfUnsaved_, true)) {
                showAlert(shell_, {.title = ui_.LOC("unsaved.cap"),
                                   .text = ui_.LOC("unsaved.text"),
                                   .buttons = {ui_.LOC("menu.ok")}});
            }
            retry();
        });
    }

    /// Told as a failed write is, in the game's own manner, once the start has shown its first screen.
    void warnOfUnguarded() {
        engine_.timers.delayProtected(0ms, *this, [this] {
            showAlert(
                shell_,
                {.title = ui_.LOC("unlocked.cap"), .text = ui_.LOC("unlocked.text"), .buttons = {ui_.LOC("menu.ok")}});
        });
    }

    void retry() {
        // Keeps a single timer pending, however often writes fail in the meantime.
        if (std::exchange(retrying_, true)) return;
        engine_.timers.delayProtected(retryTime, *this, [this] {
            retrying_ = false;
            // Ends the chain. After a failure, attempts follow at about 10 and 20 seconds; if the
            // second one takes, the round at 30 seconds finds nothing unsaved and stops.
            if (!unsaved_) return;
            saveAll();
            retry();
        });
    }

    void saveAll() {
        data_.save();
        purchase_.save();
    }

    void tieAds() {
        // The reports of the ads are passed on as engine events, so that listeners need not know
        // the ads service.
        ads_.handle<umbo::Ads::Reward>(*this, [this](const auto&) { engine_.events.send(umbo::RewardEarned{}); });
        ads_.handle<umbo::Ads::Playing>(*this, [this](const auto& report) { engine_.events.send(report.phase); });
        data_.listen<ConfigRecord>("ads", *this, [this](const ConfigRecord& record) {
            // Setup needs the user's id, and runs for each "ads" record that arrives while the
            // game is connected.
            if (data_.connected()) ads_.setup(record.data, data_.uid());
        });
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
        // The settings keep a switch as 1 or 0, and any value other than 1 starts it off.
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
        boot_.logger.warning("BLOCKED << reason", reason);
        shell_.topUI.blocked(reason, config::maker.supportMail(data_.uid(), device_.platform(), data_.cfg().v));
        data_.srv().disconnect();
    }

    void askAboutCollision(const umbo::Server::Collision& collision) {
        // The proposal also picks the text, so each proposal needs a `resolve.text.` entry in the
        // locales.
        showAlert(shell_, {.title = ui_.LOC("resolve.cap"),
                           .text = ui_.LOC("resolve.text." + collision.proposal),
                           .buttons = {ui_.LOC("resolve.yes"), ui_.LOC("resolve.no")},
                           .callback = [collision](int index) {
                               // Buttons count from 1, so this is "yes"; "no" changes nothing. The
                               // collision is captured by value because the alert stays open after
                               // the handler has returned.
                               if (index == 1) collision.confirm(collision.proposal);
                           }});
    }

    void onKey(const KeyEvent& event) {
        if (event.phase != KeyPhase::up || (event.key != Key::back && event.key != Key::escape)) return;
        // Counted before `press`, whose handlers may detach themselves. The event then carries the
        // number as it was when the key came, and 0 means that nobody was waiting for it.
        const int attached = shell_.backKey.attached();
        // During a level the exit question stays away, and only the event below tells of the key.
        if (attached == 0 && engine_.scenes.currentName() != "scenes.gameplay") shell_.confirmExit();
        shell_.backKey.press();
        engine_.events.send(BackButtonEvent{attached});
    }

    void onAppEvent(AppEvent event) {
        if (event == AppEvent::suspend) engine_.events.send(SuspendEvent{});
        if (event != AppEvent::resume) return;
        engine_.events.send(ResumeEvent{});
        engine_.events.send(HomeEvent{});
        boot_.enterImmersiveMode();
    }

    Engine& engine_;
    // Stands before `log_` and `device_`, which refer into it, and before the services that are
    // built with them.
    Boot boot_;
    umbo::Log& log_ = boot_.log;
    umbo::Device& device_ = boot_.device;
    Ui ui_;
    const Catalogues catalogues_;
    std::unique_ptr<umbo::Fb> fb_;
    std::unique_ptr<umbo::Notifications> notifications_;
    Data data_;
    umbo::Store store_;
    Purchase purchase_;
    Texts texts_;
    umbo::Ads ads_;
    Shell shell_;
    Launch launch_;
    // Null when the host does not ask for reports, hence the test before each use.
    std::function<void(bool took)>* const writes_;
    bool unsaved_ = false;
    bool warnedOfUnsaved_ = false;
    bool retrying_ = false;
};

EngineOptions App::engineOptions() {
    // The splash is named here because it is the first picture that either way of starting shows.
    return {.fallbackFonts = {"res/fonts/pbold", "res/fonts/fallback"}, .firstPictures = {Launch::splashImage}};
}

App::App(Engine& engine, const AppOptions& options) {
    // `take` is called only when there is a lock; without one the game starts at once.
    if (!options.saveLock || options.saveLock->take()) {
        main_ = std::make_unique<Main>(engine, options);
        return;
    }
    // Runs after this constructor has returned, so `options` is captured as a copy. The waiting
    // screen goes first, so that its splash and its `Ui` are gone before `Main` makes its own.
    elsewhere_ = std::make_unique<Elsewhere>(engine, *options.saveLock, [this, &engine, options] {
        elsewhere_.reset();
        main_ = std::make_unique<Main>(engine, options);
    });
}

App::~App() = default;

Shell& App::shell() {
    if (!main_) throw std::logic_error{"the game waits for its save"};
    return main_->shell();
}

}  // namespace tilepop
