/*
 * Shows a web page as a sheet of plain text with a button for each link. A view tells the listener
 * an address, fetches it, and turns the answer into another load, a page or a failure. A pressed
 * link starts the same round again, with its count of redirects back at 0.
 */
#include "hosts/standin/standInWebViews.hpp"

#include "engine/engine.hpp"
#include "hosts/standin/sheet.hpp"
#include "hosts/standin/webPage.hpp"

namespace tilepop {
namespace {

constexpr int mostRedirects = 10;
constexpr std::size_t largestPage = 64 << 10;

class WebView final : public Sheet {
public:
    WebView(Engine& engine, const Rect& area, WebViews::Listener listener)
        : Sheet{engine, {}, area}, engine_{engine}, listener_{std::move(listener)} {}

    void load(const std::string& url, int redirects = 0) {
        listener_(*this, {.url = url});
        // The listener may close the view on hearing an address, which ends the load before
        // anything is sent.
        if (killed()) return;
        show({.paragraphs = {"Loading..."}});
        engine_.http.send({.url = url, .sizeLimit = largestPage, .followRedirects = false}, *this,
                          [this, url, redirects](const HttpResponse& response) { receive(url, redirects, response); });
    }

private:
    void receive(const std::string& url, int redirects, const HttpResponse& response) {
        // A redirect is loaded here and not by the HTTP service, so the listener hears of each
        // hop. Ten are followed, with redirects at 0 to 9; an eleventh answer of 302 fails with
        // code 302.
        if (response.status / 100 == 3 && !response.location.empty() && redirects < mostRedirects) {
            load(resolveAddress(url, response.location), redirects + 1);
        } else if (response.isError || response.status != 200) {
            fail(url, response.isError ? -1 : response.status);
        } else {
            showPage(url, WebPage::read(response.body));
        }
    }

    void fail(const std::string& url, int code) {
        const WebReport::Error error{code, "The page could not be loaded"};
        show({.paragraphs = {error.message}});
        listener_(*this, {url, error});
    }

    void showPage(const std::string& url, const WebPage& page) {
        // Links are the only way out of the view, so a page without any would cover the game for good.
        if (page.links.empty()) return fail(url, -1);

        Content content{page.title, page.paragraphs};
        for (const WebPage::Link& link : page.links) {
            content.choices.push_back({link.label, [this, to = resolveAddress(url, link.address)] { load(to); }});
        }
        show(content);
    }

    Engine& engine_;
    WebViews::Listener listener_;
};

}  // namespace

void StandInWebViews::open(const Rect& area, const std::string& url, Listener listener) {
    auto& view = engine_.stage.add<WebView>(engine_, area, std::move(listener));
    // The delay lets open return before the listener hears its first address.
    engine_.timers.delayProtected(0ms, view, [&view, url] { view.load(url); });
}

}  // namespace tilepop
