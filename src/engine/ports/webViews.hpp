#pragma once

#include "engine/geometry.hpp"

#include <functional>
#include <string>

namespace tilepop {

class Node;

/// An address that a web view is about to load, or its failure to load one.
struct WebReport {
    struct Error {
        int code = 0;
        std::string message;
    };

    std::string url;
    std::optional<Error> error;
};

class WebViews {
public:
    /// It may remove the view, which then loads nothing more.
    using Listener = std::function<void(Node& view, const WebReport&)>;

    virtual ~WebViews() = default;

    /// Shows a page over the game until the view is removed. The first report comes in a later frame.
    virtual void open(const Rect& area, const std::string& url, Listener listener) = 0;
};

}  // namespace tilepop
