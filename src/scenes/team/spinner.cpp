/*
 * Fades a picture in and keeps it turning until it is stopped. `start` and `stop` both cancel the
 * running tweens first: a leftover fade-out would hide a spinner that was started again, and a
 * second chain of turns would double its speed.
 */
#include "scenes/team/spinner.hpp"

#include "engine/motion/tweens.hpp"

namespace tilepop {
namespace {

constexpr Millis fadeTime = 400ms;

}  // namespace

Spinner::Spinner(Tweens& tweens, Picture shown) : Image{std::move(shown)}, tweens_{tweens} {
    visible = false;
    alpha = 0;
}

Spinner& Spinner::start() {
    if (killed()) return *this;
    takeOver();
    visible = true;
    tweens_.to(*this, {.alpha = 1}, {.time = fadeTime});
    turn();
    return *this;
}

Spinner& Spinner::stop() {
    if (killed()) return *this;
    takeOver();
    tweens_.to(*this, {.alpha = 0}, {.time = fadeTime, .onComplete = [this] { visible = false; }});
    return *this;
}

void Spinner::takeOver() {
    toFront();
    tweens_.cancel(*this);
}

void Spinner::turn() {
    // The turns follow one another without end until `takeOver` cancels them.
    tweens_.by(*this, {.rotation = 360}, {.time = 1s, .onComplete = [this] { turn(); }});
}

}  // namespace tilepop
