#include "hosts/native/curlHttp.hpp"

#include <curl/curl.h>

#include <algorithm>

namespace tilepop {

class CurlHttp::Transfer {
public:
    explicit Transfer(HttpRequest request) : request_{std::move(request)} {
        constexpr long mostRedirects = 5;
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, long{request_.followRedirects});
        set(CURLOPT_MAXREDIRS, mostRedirects);
        set(CURLOPT_TIMEOUT_MS, std::max(static_cast<long>(request_.timeout.count()), 1L));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);           // Or a time-out would block until a hanging name look-up ends.
        set(CURLOPT_ACCEPT_ENCODING, "gzip");  // Offered Brotli, the server would spend far longer packing a reply.
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        if (request_.method == HttpMethod::head) set(CURLOPT_NOBODY, 1L);
        if (request_.method == HttpMethod::post) {
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body.size()));
            set(CURLOPT_POSTFIELDS, request_.body.data());
        }
    }

    CURL* handle() const { return handle_.get(); }

    HttpResponse finish(CURLcode result) {
        if (result != CURLE_OK) return {.isError = true, .body = curl_easy_strerror(result)};
        long status = 0;
        const char* location = nullptr;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(handle(), CURLINFO_REDIRECT_URL, &location);
        return {.status = static_cast<int>(status), .body = std::move(body_), .location = location ? location : ""};
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle(), option, value);
    }

    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.body_.size() + count > transfer.request_.sizeLimit) return CURL_WRITEFUNC_ERROR;
        transfer.body_.append(bytes, count);
        return count;
    }

    HttpRequest request_;
    std::string body_;
    std::unique_ptr<CURL, void (*)(CURL*)> handle_{curl_easy_init(), curl_easy_cleanup};
};

CurlHttp::CurlHttp() : multi_{curl_multi_init()} {}

CurlHttp::~CurlHttp() {
    for (const auto& [transfer, reply] : open_) curl_multi_remove_handle(multi_, transfer->handle());
    curl_multi_cleanup(multi_);
}

HttpResponse CurlHttp::fetch(const HttpRequest& request) {
    Transfer transfer{request};
    return transfer.finish(curl_easy_perform(transfer.handle()));
}

void CurlHttp::start(HttpRequest request, Reply reply) {
    open_.emplace_back(std::make_unique<Transfer>(std::move(request)), std::move(reply));
    curl_multi_add_handle(multi_, open_.back().first->handle());
}

void CurlHttp::poll() {
    if (open_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_, &count);

    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        const auto done = std::find_if(open_.begin(), open_.end(), [message](const auto& entry) {
            return entry.first->handle() == message->easy_handle;
        });
        const HttpResponse response = done->first->finish(message->data.result);
        const Reply reply = std::move(done->second);
        curl_multi_remove_handle(multi_, done->first->handle());
        open_.erase(done);
        reply(response);
    }
}

}  // namespace tilepop
