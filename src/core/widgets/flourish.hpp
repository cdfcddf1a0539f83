#pragma once

#include "engine/lifetime.hpp"

namespace tilepop {

class Button;
class Group;
class Ui;

/// Announces a button's new caption: it ducks, and leaps up in sparks, which go into `sparks`. `change` runs at the
/// height of the leap, `done` when it has settled.
void flourish(Ui& ui, Button& button, Group& sparks, Callback change, Callback done = {});

}  // namespace tilepop
