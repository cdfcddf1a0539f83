#include "hosts/web/webHost.hpp"

int main() {
    using namespace tilepop;
    if (auto canvas = Canvas::open()) {
        new WebHost{std::move(canvas)};  // It lives on in the page's callbacks, and goes with the page.
    } else {
        giveUp("noWebGl", "no WebGL context could be made");
    }
}
