/*
 * Runs HTTP requests through libcurl, which is opened at run time instead of being linked. `start`
 * only puts a request in line. `poll` does the rest on the caller's thread: it checks without
 * blocking whether the library is loaded, turns waiting requests into transfers on one multi
 * handle, drives them and hands out the replies, so replies come only while it is called. `fetch`
 * bypasses the line and blocks on a single transfer.
 */
#include "hosts/native/curlHttp.hpp"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <iostream>
#include <optional>

namespace tilepop {

// `decltype` takes the signatures from the header without calling the functions, so nothing here
// needs libcurl at link time.
struct CurlHttp::Library {
    decltype(&curl_version_info) versionInfo = nullptr;
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
};

namespace {

using Library = CurlHttp::Library;

std::optional<Library> openLibrary() {
    // The handle is never closed, so the function pointers stay valid until the process ends.
    void* library = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_LOCAL);
    if (!library) {
        std::cerr << "tilepop: there is no network: " << dlerror() << '\n';
        return std::nullopt;
    }
    Library curl;
    bool complete = true;
    // The function type is deduced from the member that is passed in. One missing symbol clears
    // `complete` for good.
    const auto find = [&]<class Function>(const char* name, Function*& function) {
        function = reinterpret_cast<Function*>(dlsym(library, name));
        complete = complete && function;
    };
    find("curl_version_info", curl.versionInfo);
    find("curl_global_init", curl.globalInit);
    find("curl_easy_init", curl.easyInit);
    find("curl_easy_cleanup", curl.easyCleanup);
    find("curl_easy_setopt", curl.easySetopt);
    find("curl_easy_getinfo", curl.easyGetinfo);
    find("curl_easy_strerror", curl.easyStrerror);
    find("curl_easy_perform", curl.easyPerform);
    find("curl_multi_init", curl.multiInit);
    find("curl_multi_cleanup", curl.multiCleanup);
    find("curl_multi_add_handle", curl.multiAddHandle);
    find("curl_multi_remove_handle", curl.multiRemoveHandle);
    find("curl_multi_perform", curl.multiPerform);
    find("curl_multi_info_read", curl.multiInfoRead);
    // Older ones ignore the options that keep transfers to the web and let a time-out end at once.
    constexpr unsigned oldestVersion = 0x075700;
    // The order matters: `versionInfo` may be null unless `complete` holds, and libcurl is started
    // only once its version is accepted. `version_num` has major, minor and patch in a byte each,
    // so a plain comparison works.
    if (!complete || curl.versionInfo(CURLVERSION_NOW)->version_num < oldestVersion ||
        curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        std::cerr << "tilepop: there is no network: libcurl is too old or cannot start\n";
        return std::nullopt;
    }
    return curl;
}

/// One load for the whole process; it stays until the end.
std::shared_future<const Library*> loadLibrary() {
    // Both statics are initialised once, even with several threads calling. The inner one owns the
    // table, so the pointer in the future outlives the loading thread; null means that loading
    // failed.
    static const std::shared_future<const Library*> loading = std::async(std::launch::async, [] {
        static const std::optional<Library> library = openLibrary();
        return library ? &*library : nullptr;
    });
    return loading;
}

HttpResponse noNetwork() {
    return {.isError = true, .body = "there is no network library"};
}

}  // namespace

class CurlHttp::Transfer {
public:
    // libcurl is given `this` and a pointer into `request_`, so a transfer must not move in
    // memory. That is why `open_` holds it through a `unique_ptr`.
    Transfer(const Library& curl, HttpRequest request) : curl_{curl}, request_{std::move(request)} {
        // To libcurl a time-out of 0 means none at all, so anything shorter is raised to 1 ms
        // below.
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
        // libcurl does not copy the body, which therefore has to live in `request_` until the
        // transfer ends. The explicit size lets it contain zero bytes.
        if (request_.method == HttpMethod::post) {
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body.size()));
            set(CURLOPT_POSTFIELDS, request_.body.data());
        }
    }

    CURL* handle() const { return handle_.get(); }

    // Only a failed transfer is an error; a 404 comes back as a normal response with that status.
    // The body is moved out, so call this once.
    HttpResponse finish(CURLcode result) {
        if (result != CURLE_OK) return {.isError = true, .body = curl_.easyStrerror(result)};
        long status = 0;
        // Stays null unless the reply is a redirect that was not followed.
        const char* location = nullptr;
        curl_.easyGetinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
        curl_.easyGetinfo(handle(), CURLINFO_REDIRECT_URL, &location);
        return {.status = static_cast<int>(status), .body = std::move(body_), .location = location ? location : ""};
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        // The function is variadic and converts nothing, so numbers must already be `long`, as in
        // the calls above.
        curl_.easySetopt(handle(), option, value);
    }

    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Tested before appending, so the body never exceeds the limit: with a limit of 10 and 8
        // bytes held, a chunk of 3 ends the transfer with an error. The bytes counted are the
        // unpacked ones.
        if (transfer.body_.size() + count > transfer.request_.sizeLimit) return CURL_WRITEFUNC_ERROR;
        transfer.body_.append(bytes, count);
        return count;
    }

    const Library& curl_;
    HttpRequest request_;
    std::string body_;
    // Declared last, so it is cleaned up first, while the request and body that it points to still
    // exist.
    std::unique_ptr<CURL, void (*)(CURL*)> handle_{curl_.easyInit(), curl_.easyCleanup};
};

CurlHttp::CurlHttp(Loading loading) : when_{loading} {}

CurlHttp::~CurlHttp() {
    if (!multi_) return;
    // Easy handles must leave the multi handle before they are cleaned up, which happens when
    // `open_` is destroyed after this body. Requests still under way get no reply.
    for (const auto& [transfer, reply] : open_) library_->multiRemoveHandle(multi_, transfer->handle());
    library_->multiCleanup(multi_);
}

HttpResponse CurlHttp::fetch(const HttpRequest& request) {
    // Blocks until the shared load has ended, and starts it if nobody has, whatever `Loading`
    // says.
    const Library* curl = loadLibrary().get();
    if (!curl) return noNetwork();
    Transfer transfer{*curl, request};
    return transfer.finish(curl->easyPerform(transfer.handle()));
}

void CurlHttp::load() {
    if (!loading_.valid()) loading_ = loadLibrary();
}

void CurlHttp::start(HttpRequest request, Reply reply) {
    waiting_.emplace_back(std::move(request), std::move(reply));
}

void CurlHttp::poll() {
    // With nothing to do it returns before `load`, so `withFirstRequest` really waits for a
    // request.
    if (waiting_.empty() && open_.empty()) return;
    if (!multi_) {
        if (when_ == Loading::withFirstRequest) load();
        // Until the library is ready, or `load` is called under `onCall`, requests simply stay in
        // line.
        if (!loading_.valid() || loading_.wait_for(0s) != std::future_status::ready) return;
        library_ = loading_.get();
        if (library_) multi_ = library_->multiInit();
        if (!multi_) {
            // The line is emptied before the replies run, because a reply may call `start` and add
            // to it.
            for (const auto& [request, reply] : std::exchange(waiting_, {})) reply(noNetwork());
            return;
        }
    }
    for (auto& [request, reply] : std::exchange(waiting_, {})) {
        open_.emplace_back(std::make_unique<Transfer>(*library_, std::move(request)), std::move(reply));
        library_->multiAddHandle(multi_, open_.back().first->handle());
    }

    int count = 0;
    library_->multiPerform(multi_, &count);
    while (const CURLMsg* message = library_->multiInfoRead(multi_, &count)) {
        const auto done = std::find_if(open_.begin(), open_.end(), [message](const auto& entry) {
            return entry.first->handle() == message->easy_handle;
        });
        // The result is read first, since removing the handle invalidates `message`. The reply is
        // moved out before its entry is erased and called last, when `open_` is consistent again.
        const HttpResponse response = done->first->finish(message->data.result);
        const Reply reply = std::move(done->second);
        library_->multiRemoveHandle(multi_, done->first->handle());
        open_.erase(done);
        reply(response);
    }
}

}  // namespace tilepop
