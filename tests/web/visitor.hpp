#pragma once

#include "chromium.hpp"

#include <functional>

namespace tilepop {

struct Gadget {
    int width;
    int height;
    int density;
    bool hasTouch;
};

/// Someone who plays the game's page with real input, and sees it through the page's probe. Nothing here waits for a
/// length of real time; whatever does not come about throws, and says what was on the screen.
class Visitor : public Chromium {
public:
    explicit Visitor(const Gadget& gadget);

    void reshape(const Gadget& gadget);
    /// Runs a script in each page before the page's own.
    void prepare(const std::string& script);
    void open(const std::string& address);

    void waitUntil(const std::string& what, const std::function<bool()>& condition);
    void waitUntilTrue(const std::string& expression);
    /// Lets this many milliseconds of the game's time pass.
    void wait(double time);

    /// The probe's report; null until the game runs.
    Json look() { return evaluate("window.probe?.look() ?? null"); }
    /// Where a text, or a picture whose path ends in `name`, is on the page; of several the first drawn, else null.
    Json find(const std::string& name);
    bool sees(const std::string& name) { return !find(name).is_null(); }
    void waitFor(const std::string& name);

    void tap(const Json& place);
    /// Waits until it is there and has come to rest, and taps it.
    void pick(const std::string& name);
    /// Taps the link of the social network's dialog that begins with this text, and waits for the dialog to close.
    void pickLink(const std::string& text);
    void press(const std::string& key, int keyCode);

    /// The size of a PNG of the page, which is far smaller for a blank one.
    std::size_t pictureSize();
    /// Keeps a picture of the page, when TILEPOP_SHOTS names a folder for them.
    void keepPicture(const std::string& name);

private:
    std::string picture();

    bool hasTouch_ = false;
};

}  // namespace tilepop
