#pragma once

#include <cstddef>

namespace tilepop {

/// How often this thread has called `new`.
std::size_t allocationCount();

}  // namespace tilepop
