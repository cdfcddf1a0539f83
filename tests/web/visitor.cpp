/*
 * Turns a test's steps into browser commands and scripts that run in the page. What the game shows
 * comes back as the probe's report from look, which find, sees and wait read. Every kind of
 * waiting ends in waitUntil, the one place that polls, gives up and throws. A script given to
 * prepare reaches the pages opened after it, so prepare comes before open.
 */
#include "visitor.hpp"

#include "umbo/xmime.hpp"

#include <chrono>
#include <fstream>
#include <thread>

namespace tilepop {
namespace {

using namespace std::chrono_literals;

constexpr auto patience = 180s;
constexpr auto betweenLooks = 50ms;
/// Longer than a window takes to open, in the game's time.
constexpr double settlingTime = 700;

}  // namespace

Visitor::Visitor(const Gadget& gadget) {
    reshape(gadget);
}

void Visitor::reshape(const Gadget& gadget) {
    // Remembered because tap chooses between touch and mouse events by it.
    hasTouch_ = gadget.hasTouch;
    send("Emulation.setDeviceMetricsOverride", {{"width", gadget.width},
                                                {"height", gadget.height},
                                                {"deviceScaleFactor", gadget.density},
                                                {"mobile", hasTouch_}});
    send("Emulation.setTouchEmulationEnabled", {{"enabled", hasTouch_}});
}

void Visitor::prepare(const std::string& script) {
    send("Page.addScriptToEvaluateOnNewDocument", {{"source", script}});
}

void Visitor::open(const std::string& address) {
    // Marks the old page's window. The new page gets a fresh window without the mark, so the wait
    // below cannot be met by the old page, which is itself complete.
    evaluate("window.left = true");
    send("Page.navigate", {{"url", address + "/?probe"}});
    waitUntilTrue("!window.left && document.readyState === 'complete'");
}

void Visitor::waitUntil(const std::string& what, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        // The clock is read after the condition has failed, so the condition is tried at least
        // once, and one that is slow is not cut short.
        if (std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(betweenLooks);
            continue;
        }
        keepPicture("failure");
        // Without a probe this gives an empty list, as a Set of undefined is empty, so the error
        // thrown is still the one about the wait.
        const Json names = evaluate("[...new Set(window.probe?.look()?.sights.map((sight) => sight.name))]");
        throw std::runtime_error{"waited in vain for " + what + "\nsaw " + names.dump() + "\n" + Json(errors).dump()};
    }
}

void Visitor::waitUntilTrue(const std::string& expression) {
    waitUntil(expression, [&] { return evaluate("Boolean(" + expression + ")") == true; });
}

void Visitor::wait(double time) {
    // The goal is fixed once, before the polling: at time 1000, a wait of 700 polls for
    // "probe.look().time >= 1700.000000".
    waitUntilTrue("probe.look().time >= " + std::to_string(look()["time"].get<double>() + time));
}

Visitor::Json Visitor::find(const std::string& name) {
    Json screen = look();
    for (const Json& sight : screen["sights"]) {
        const std::string seen = sight["name"];
        // The slash keeps to whole file names: "star.png" finds "a/star.png" but not
        // "a/bigstar.png".
        if (seen == name || seen.ends_with("/" + name)) return sight["at"];
    }
    return {};
}

void Visitor::waitFor(const std::string& name) {
    waitUntil(name, [&] { return sees(name); });
}

void Visitor::tap(const Json& place) {
    if (hasTouch_) {
        send("Input.dispatchTouchEvent", {{"type", "touchStart"}, {"touchPoints", Json::array({place})}});
        send("Input.dispatchTouchEvent", {{"type", "touchEnd"}, {"touchPoints", Json::array()}});
        return;
    }
    for (const char* type : {"mousePressed", "mouseReleased"}) {
        send("Input.dispatchMouseEvent",
             {{"type", type}, {"x", place["x"]}, {"y", place["y"]}, {"button", "left"}, {"clickCount", 1}});
    }
}

void Visitor::pick(const std::string& name) {
    Json place;
    // The place is looked up again after the wait, since the thing may have moved meanwhile; if it
    // has gone, the polling goes on.
    waitUntil(name, [&] {
        if (!sees(name)) return false;
        wait(settlingTime);
        place = find(name);
        return !place.is_null();
    });
    tap(place);
}

void Visitor::pickLink(const std::string& text) {
    // A link's rectangle is relative to its frame, so the frame's own corner is added: a frame at
    // x 100 with a link at 20, 60 wide, is tapped at 150.
    const std::string placeOfLink = R"((text) => {
        const frame = document.querySelector("iframe");
        if (frame?.contentDocument?.readyState !== "complete") return null;
        const link = [...frame.contentDocument.links].find((link) => link.text.startsWith(text));
        if (!link) return null;
        const [outer, inner] = [frame.getBoundingClientRect(), link.getBoundingClientRect()];
        return { x: outer.x + inner.x + inner.width / 2, y: outer.y + inner.y + inner.height / 2 };
    })";
    // Dumping the text as JSON makes it a quoted script string, whatever quotes it holds.
    const std::string place = "(" + placeOfLink + ")(" + Json(text).dump() + ")";
    waitUntilTrue(place);
    wait(settlingTime);
    keepPicture("dialog " + text);
    tap(evaluate(place));
    waitUntilTrue("!document.querySelector('iframe')");
}

void Visitor::press(const std::string& key, int keyCode) {
    for (const char* type : {"rawKeyDown", "keyUp"}) {
        send("Input.dispatchKeyEvent", {{"type", type}, {"key", key}, {"windowsVirtualKeyCode", keyCode}});
    }
}

std::string Visitor::picture() {
    return umbo::xmime::fromBase64(send("Page.captureScreenshot")["data"].get<std::string>());
}

std::size_t Visitor::pictureSize() {
    return picture().size();
}

void Visitor::keepPicture(const std::string& name) {
    const char* folder = std::getenv("TILEPOP_SHOTS");
    if (folder) std::ofstream{std::string{folder} + "/" + name + ".png", std::ios::binary} << picture();
}

}  // namespace tilepop
