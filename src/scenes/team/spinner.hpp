#pragma once

#include "engine/display/image.hpp"

namespace tilepop {

class Tweens;

/// Turns while a page waits for the server. It is made hidden.
class Spinner : public Image {
public:
    Spinner(Tweens& tweens, Picture shown);

    /// Both bring it to the front of its group, and do nothing once it was removed.
    Spinner& start();
    Spinner& stop();

private:
    void takeOver();
    void turn();

    Tweens& tweens_;
};

}  // namespace tilepop
