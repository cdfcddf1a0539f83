#pragma once

#include <memory>
#include <string>

namespace tilepop {

class Engine;
struct EngineOptions;
class Shell;

struct AppOptions {
    /// The ping address; the API is that address plus "/tilepop/". Empty for the packaged one.
    std::string server;
    bool developer = false;
};

/// The game. A host builds an engine with `engineOptions`, makes the `App`, sends `AppEvent::start` and runs frames.
/// The `App` is destroyed before its engine.
class App {
public:
    /// The host adds what only it knows: the size of the display and the seed.
    static EngineOptions engineOptions();

    App(Engine& engine, const AppOptions& options);
    ~App();

    /// The way to every service, for tests and tools.
    Shell& shell();

private:
    class Main;
    std::unique_ptr<Main> main_;
};

}  // namespace tilepop
