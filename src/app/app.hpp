#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tilepop {

class Engine;
struct EngineOptions;
class Shell;

/// The right to play on a save, which one game holds at a time, so that two never write over each other's progress.
class SaveLock {
public:
    virtual ~SaveLock() = default;

    /// Whether this game holds the save now; false while another one does.
    virtual bool take() = 0;
    /// Has the game that holds the save save it and end, and calls `taken` from the host's loop once this one holds
    /// it, never from within `takeOver`.
    virtual void takeOver(std::function<void()> taken) = 0;
    /// False where no lock could be had, so that another game may write over this one's progress.
    virtual bool guards() const = 0;
};

struct AppOptions {
    /// The ping address; the API is that address plus "/tilepop/". Empty for the packaged one.
    std::string server;
    bool developer = false;
    /// Without one the game reads its save at once, as where no other game can share it. Where it cannot lock, the
    /// game warns of it once.
    SaveLock* saveLock = nullptr;
    /// Where the host reports whether each write of the player's files took. The game hears it while it lives: it
    /// warns of the first failure, and saves every record again after the next write that takes.
    std::function<void(bool took)>* writes = nullptr;
};

/// The game. A host builds an engine with `engineOptions`, makes the `App`, sends `AppEvent::start` and runs frames.
/// The `App` is destroyed before its engine. While another game holds the save, it reads none of the player's files:
/// it says so and offers to play here instead, and starts once it holds the save.
class App {
public:
    /// The host adds what only it knows: the size of the display and the seed.
    static EngineOptions engineOptions();

    App(Engine& engine, const AppOptions& options);
    ~App();

    /// The way to every service, for tests and tools. Throws while the game waits for its save.
    Shell& shell();

private:
    class Main;
    class Elsewhere;
    std::unique_ptr<Elsewhere> elsewhere_;
    std::unique_ptr<Main> main_;
};

}  // namespace tilepop
