#pragma once

#include "engine/ports/http.hpp"

#include <vector>

namespace tilepop {

/// The real network. Only "http" and "https" addresses are followed, and certificates are verified.
class CurlHttp final : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    /// Waits for the answer: for a host whose time may stand still meanwhile.
    static HttpResponse fetch(const HttpRequest& request);

    void poll() override;

private:
    class Transfer;

    void start(HttpRequest request, Reply reply) override;

    void* multi_;
    std::vector<std::pair<std::unique_ptr<Transfer>, Reply>> open_;
};

}  // namespace tilepop
