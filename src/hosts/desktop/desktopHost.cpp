#include "hosts/desktop/desktopHost.hpp"

#include "engine/display/screen.hpp"
#include "hosts/desktop/desktopInput.hpp"
#include "hosts/desktop/imageDecoder.hpp"
#include "hosts/native/assetFolder.hpp"

#include <SDL.h>

#include <stdexcept>
#include <thread>

namespace tilepop {
namespace {

constexpr Millis frameTime{1000.0 / 60};
/// How long another game that wants the save waits, at most, for a minimised one to hear of it.
constexpr int wishHearingMs = 250;

std::string dataFolderOf(const DesktopOptions& options) {
    if (!options.dataFolder.empty()) return options.dataFolder;
    const std::unique_ptr<char, void (*)(void*)> folder{SDL_GetPrefPath(nullptr, "tilepop"), SDL_free};
    if (!folder) throw std::runtime_error{"there is no folder for the user's data; name one with --data"};
    return folder.get();
}

std::vector<Pictures::Ahead> decodeAhead(const Files& files, const EngineOptions& options, Vec2 windowSize) {
    // Where a point is more than a pixel, the screen may call for the other twins, which are then decoded as usual.
    const bool highResolution = Screen{options.screen, windowSize}.highResolution();
    std::vector<Pictures::Ahead> decoded;
    for (const std::string& path : options.firstPictures) {
        if (auto pixels = Pictures::decodeAhead(files, path, highResolution)) decoded.push_back(std::move(*pixels));
    }
    return decoded;
}

EngineOptions fittedTo(const DesktopWindow& window, EngineOptions options) {
    options.pixelSize = window.pixelSize();
    options.seed = freshSeed();
    return options;
}

}  // namespace

DesktopHost::DesktopHost(const DesktopOptions& options, EngineOptions engineOptions)
    : lock_{dataFolderOf(options)},
      files_{FolderPaths::in(dataFolderOf(options), findAssetFolder())},
      window_{options.window, engineOptions.screen.content,
              [&](Vec2 size) {
                  // Not before: while there is a second thread, SDL takes far longer to read the keyboard's tables.
                  decodingAhead_ = std::async(std::launch::async, decodeAhead, std::cref(files_), engineOptions, size);
              }},
      lentContext_{prepareRenderer()},
      system_{window_, files_, options.language, options.platform},
      engine_{{clock_, files_, http_, system_, &speaker_}, fittedTo(window_, std::move(engineOptions))} {
    engine_.pictures.foreignDecoder = decodeForeignImage;
    // The device's id is written with the first of the player's files that takes, should its own write have failed.
    files_.afterWrite = [this](bool took) {
        if (writes_) writes_(took);
        if (took) system_.keepIdentity();
    };
    if (decodingAhead_.valid()) {
        for (Pictures::Ahead decoded : decodingAhead_.get()) engine_.pictures.ahead(std::move(decoded));
    }
    decodingAhead_ = {};  // Or it would keep the pixels when the pictures no longer need them.
}

DesktopHost::LentContext DesktopHost::prepareRenderer() {
    renderer_.emplace();
    window_.letGoOfContext();
    return {window_, std::async(std::launch::async, [this, decoding = decodingAhead_] {
                std::vector<std::shared_ptr<const Bitmap>> pictures;
                if (decoding.valid()) {
                    for (const Pictures::Ahead& decoded : decoding.get()) pictures.push_back(decoded.pixels);
                }
                // A driver that keeps a context to one thread loses only the head start.
                if (!window_.takeContext()) return;
                renderer_->rehearse(pictures);
                window_.letGoOfContext();
            })};
}

bool DesktopHost::LentContext::takeBack() {
    if (!borrower_.valid()) return true;
    borrower_.wait();  // What went wrong there, such as a failed decoding, the host learns by itself.
    borrower_ = {};
    return window_.takeContext();
}

void DesktopHost::run() {
    if (!lentContext_.takeBack()) throw std::runtime_error{"the OpenGL context cannot be taken back"};
    engine_.events.send(AppEvent::start);
    Millis due = clock_.elapsed();
    bool first = true;
    for (handleEvents(); !system_.exitRequested(); handleEvents()) {
        engine_.frame();
        draw();
        if (std::exchange(first, false)) afterFirstFrame();
        system_.runAlerts();

        // Sixty frames a second on a faster display too, with no hurrying to make up for a slow frame.
        due = std::max(due + frameTime, clock_.elapsed());
        std::this_thread::sleep_for(due - clock_.elapsed());
    }
    suspended(true);
    engine_.events.send(AppEvent::exit);
}

void DesktopHost::afterFirstFrame() {
    // Until now, loading the network library would only have slowed the start down: requests wait for it in line.
    http_.load();
    if (auto icon = decodeImage(files_.read(Folder::resources, "res/icon.png").value_or(""))) {
        window_.icon(std::move(*icon));
    }
}

void DesktopHost::handleEvents() {
    SDL_Event event;
    if (hearLock()) return;
    while (!system_.exitRequested() && (suspended_ ? waitForEvent(event) : SDL_PollEvent(&event))) handle(event);
}

bool DesktopHost::waitForEvent(SDL_Event& event) {
    while (SDL_WaitEventTimeout(&event, wishHearingMs) == 0) {
        if (hearLock()) return false;
    }
    return true;
}

bool DesktopHost::hearLock() {
    if (lock_.poll()) system_.requestExit();
    return system_.exitRequested();
}

void DesktopHost::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        system_.requestExit();
    } else if (event.type == SDL_WINDOWEVENT) {
        suspended((SDL_GetWindowFlags(window_.handle()) & SDL_WINDOW_MINIMIZED) != 0);
    } else if (event.type == SDL_RENDER_DEVICE_RESET) {
        renderer_.reset();
        window_.renewContext();
        renderer_.emplace();
    } else if (!suspended_) {
        forwardInput(event, window_, engine_);
    }
}

void DesktopHost::suspended(bool on) {
    if (std::exchange(suspended_, on) == on) return;
    if (on) engine_.input.cancelTouches();
    engine_.events.send(on ? AppEvent::suspend : AppEvent::resume);
}

void DesktopHost::draw() {
    engine_.screen.resize(window_.pixelSize());
    list_.flatten(engine_.stage, engine_.screen);
    renderer_->draw(list_);
    window_.present();
}

}  // namespace tilepop
