#pragma once

#include "hosts/temporaryFolder.hpp"

#include <nlohmann/json.hpp>

#include <sys/types.h>

namespace tilepop {

/// One tab of a headless Chromium that reaches nothing but loopback, driven through the DevTools protocol. They talk
/// over a socket whose end also ends the browser, so not even a test that crashes leaves one behind.
class Chromium {
public:
    using Json = nlohmann::json;

    /// What the tab has written to its console as an error, thrown, or failed to load.
    std::vector<std::string> errors;
    /// The requests that the browser holds back after `Fetch.enable`, until `Fetch.continueRequest` lets each go.
    std::vector<std::string> heldBack;

    Chromium();
    ~Chromium();

    /// Runs a command and gives its result; throws when it is refused or never answered.
    Json send(const std::string& method, const Json& params = Json::object());
    /// The value of a JavaScript expression, once it is there.
    Json evaluate(const std::string& expression);

    /// Opens another tab of the same browser, to which the commands go from then on. The first tab is 0.
    int openTab();
    /// Brings this tab to the front, as a player who goes back to it, and sends the commands to it from now on.
    void useTab(int tab);

private:
    void launch();
    void end();
    Json receive();
    void noteEvent(const Json& message);

    TemporaryFolder profile_;
    pid_t process_ = 0;
    int socket_ = -1;
    std::string unread_;
    std::vector<std::string> tabs_;
    std::string session_;
    int lastId_ = 0;
};

}  // namespace tilepop
