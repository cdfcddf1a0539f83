#pragma once

#include "hosts/common/sight.hpp"
#include "hosts/headless/headlessHost.hpp"
#include "hosts/standin/standIns.hpp"

namespace tilepop {
class App;
}

namespace tilepop::drive {

struct GameOptions {
    /// The documents folder; without one, what the game saves stays in `files.memory`.
    std::string dataFolder;
    MemoryFiles files;
    std::uint64_t seed = 1;
    /// The ping address. With one, requests go to the real network; without, `http` answers as it is told to.
    std::string server;
    DeviceKind platform = DeviceKind::simulator;
    /// By default each documents folder, or without one each seed, is a device of its own.
    std::string deviceId;
    Vec2 screen{750, 1334};
    std::string language = "en";
    EpochSeconds now = HeadlessOptions{}.now;
    bool developer = false;
    bool printsLog = false;
};

/// The whole game on the headless host, started and ready for its first frame. Several can live side by side.
class Game : public HeadlessHost {
public:
    StandIns standIns{engine};

    explicit Game(const GameOptions& options = {});
    ~Game();

    App& app() { return *app_; }
    const std::string& scene() const { return engine.scenes.currentName(); }

    /// The topmost visible text equal to `name`, or picture whose path ends in it.
    std::optional<Seen> find(std::string_view name) const;
    bool sees(std::string_view name) const { return find(name).has_value(); }
    /// Runs frames until it `sees` this; false when it still does not after `limit`.
    bool waitFor(std::string_view name, Millis limit = 30s);
    /// Taps what `find` finds; false when there is nothing.
    bool click(std::string_view name);
    /// The visible texts, from the bottom to the top.
    std::vector<std::string> texts() const;

private:
    std::unique_ptr<App> app_;
};

}  // namespace tilepop::drive
