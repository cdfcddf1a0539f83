#pragma once

#include "engine/display/node.hpp"

namespace tilepop {

/// An object that is itself drawn.
class Shape : public Node {
public:
    Fill fill;
    Blend blend = Blend::normal;
};

}  // namespace tilepop
