#pragma once

#include "engine/ports/http.hpp"

#include <future>
#include <vector>

namespace tilepop {

/// The real network. Only "http" and "https" addresses are followed, and certificates are verified.
///
/// libcurl and the thirty libraries that it needs took a tenth of the time to the first frame. So they are loaded
/// on a thread, and requests wait for them in line.
class CurlHttp final : public Http {
public:
    enum class Loading {
        withFirstRequest,
        onCall,  ///< Only when `load` is called, for a host that has more pressing things to do first.
    };

    explicit CurlHttp(Loading loading = Loading::withFirstRequest);
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    struct Library;  ///< The functions of libcurl that are called.

    /// Waits for the answer: for a host whose time may stand still meanwhile.
    static HttpResponse fetch(const HttpRequest& request);

    /// Begins to load libcurl, unless that has begun.
    void load();

    void poll() override;

private:
    class Transfer;

    void start(HttpRequest request, Reply reply) override;

    Loading when_;
    std::shared_future<const Library*> loading_;
    const Library* library_ = nullptr;
    void* multi_ = nullptr;
    std::vector<std::pair<HttpRequest, Reply>> waiting_;
    std::vector<std::pair<std::unique_ptr<Transfer>, Reply>> open_;
};

}  // namespace tilepop
