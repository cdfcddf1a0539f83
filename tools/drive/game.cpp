/*
 * Turns the options into a headless host, starts the app on it, and finds things by what is
 * visible on the screen. Clicks and waits go through the same search, so they agree on what is
 * there.
 */
#include "drive/game.hpp"

#include "app/app.hpp"
#include "hosts/native/curlHttp.hpp"

namespace tilepop::drive {
namespace {

DeviceInfo deviceOf(const GameOptions& options) {
    DeviceInfo device = imaginaryDevice(options.platform, options.language);
    // Without a folder, seed 1 gives "device-1"; with one, the hash of its path takes the place of
    // the seed. An explicit `deviceId` overrides both.
    const auto number = options.dataFolder.empty() ? options.seed : std::hash<std::string>{}(options.dataFolder);
    device.deviceId = options.deviceId.empty() ? "device-" + std::to_string(number) : options.deviceId;
    for (std::string* id : {&device.vendorId, &device.advertisingId}) {
        // An id that is empty stays empty; the others become distinct for each device.
        if (!id->empty()) *id += "-" + device.deviceId;
    }
    return device;
}

HeadlessOptions hostOptions(const GameOptions& options) {
    // Starts from the app's own settings, so that only the screen size and the seed differ.
    EngineOptions engine = App::engineOptions();
    engine.pixelSize = options.screen;
    engine.seed = options.seed;
    return {.device = deviceOf(options),
            .now = options.now,
            .dataFolder = options.dataFolder,
            .files = options.files,
            .engine = engine};
}

}  // namespace

Game::Game(const GameOptions& options) : HeadlessHost{hostOptions(options)} {
    system.printsLog = options.printsLog;
    // The frame waits for the answer, so virtual time stands still meanwhile and a run repeats.
    if (!options.server.empty()) http.responder = CurlHttp::fetch;
    // The app borrows the engine and the lock from the host base, which is destroyed after `app_`.
    app_ = std::make_unique<App>(engine, AppOptions{.server = options.server,
                                                    .developer = options.developer,
                                                    .saveLock = saveLock ? &*saveLock : nullptr});
    // Sent only once the app exists to receive it.
    send(AppEvent::start);
}

// Defined here because `unique_ptr` needs the complete `App` to delete it, and the header only
// declares it.
Game::~Game() = default;

std::optional<Seen> Game::find(std::string_view name) const {
    const auto sights = lookAt(engine);
    // Sights run from the bottom to the top, so searching backwards finds the topmost match.
    const auto found =
        std::find_if(sights.rbegin(), sights.rend(), [name](const Seen& seen) { return seen.matches(name); });
    if (found == sights.rend()) return std::nullopt;
    return *found;
}

bool Game::waitFor(std::string_view name, Millis limit) {
    return waitUntil([&] { return sees(name); }, limit);
}

bool Game::click(std::string_view name) {
    const auto seen = find(name);
    if (seen) tap(seen->shown.centre());
    return seen.has_value();
}

std::vector<std::string> Game::texts() const {
    std::vector<std::string> found;
    for (Seen& seen : lookAt(engine)) {
        if (seen.kind == Seen::Kind::text) found.push_back(std::move(seen.name));
    }
    return found;
}

}  // namespace tilepop::drive
