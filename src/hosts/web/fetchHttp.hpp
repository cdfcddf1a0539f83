#pragma once

#include "engine/ports/http.hpp"
#include "umbo/bridge.hpp"

namespace tilepop {

/// HTTP through the browser's `fetch`, which never tells where a redirect that it did not follow points.
class FetchHttp final : public Http, public Owner {
public:
    explicit FetchHttp(PageScripts& page) : network_{page, "network"} {}

    void poll() override;

private:
    void start(HttpRequest request, Reply reply) override;

    umbo::Bridge network_;
    std::vector<Callback> arrived_;
};

}  // namespace tilepop
