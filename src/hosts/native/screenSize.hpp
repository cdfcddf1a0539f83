#pragma once

#include "engine/geometry.hpp"

#include <string>

namespace tilepop {

/// Reads a flag's value such as "750x1334"; throws `std::invalid_argument` with what was expected.
Vec2 parseScreenSize(const std::string& text);

}  // namespace tilepop
