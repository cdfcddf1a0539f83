#pragma once

#include "engine/ports/webViews.hpp"

namespace tilepop {

class Engine;

/// Web views that load pages over HTTP and show their text, with their links as buttons.
class StandInWebViews final : public WebViews {
public:
    explicit StandInWebViews(Engine& engine) : engine_{engine} {}

    void open(const Rect& area, const std::string& url, Listener listener) override;

private:
    Engine& engine_;
};

}  // namespace tilepop
