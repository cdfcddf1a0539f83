#pragma once

#include "engine/json.hpp"

#include <functional>
#include <variant>

namespace tilepop {

/// The scripts of the web page that the game runs in. Values cross over as JSON.
class PageScripts {
public:
    /// A function for the script to call, with one value or none.
    struct Listener {
        std::function<void(const JsonDocument&)> hear;
        bool once = true;  ///< Otherwise it is kept for as long as the page lives.
    };
    using Argument = std::variant<JsonDocument, Listener>;

    virtual ~PageScripts() = default;

    /// Calls `operation` of the script object with this name and gives what it returns.
    virtual JsonDocument call(std::string_view object, std::string_view operation,
                              const std::vector<Argument>& arguments) = 0;
};

}  // namespace tilepop
