#pragma once

#include "engine/ports/pageScripts.hpp"

#include <map>
#include <string>

namespace tilepop {

/// The way to the scripts of the real page: the one place where values cross between C++ and JavaScript.
class Browser final : public PageScripts {
public:
    JsonDocument call(std::string_view object, std::string_view operation,
                      const std::vector<Argument>& arguments) override;

    /// A script has called a listener.
    void hear(int listener, const char* json);

private:
    std::map<int, Listener> listeners_;
    int lastListener_ = 0;
};

/// Calls a script that needs no listener, for code that has no `Browser` at hand.
JsonDocument callScript(std::string_view object, std::string_view operation,
                        const std::vector<PageScripts::Argument>& arguments);

/// Scripts hold bytes as a text of one character for each.
std::string bytesToScript(std::string_view bytes);
std::string bytesFromScript(JsonView text);

/// Ends the game with a notice on the page.
void giveUp(std::string_view notice, std::string_view reason);

}  // namespace tilepop
