/*
 * Prints engine errors through the system port; a missing thing is printed only on its first
 * report, since the set remembers each kind and name.
 */
#include "engine/diagnostics.hpp"

#include "engine/ports/system.hpp"

#include <fmt/core.h>

namespace tilepop {

void Diagnostics::error(std::string_view message) {
    system_.print(fmt::format("ERROR: [engine]\t{}", message));
}

void Diagnostics::reportMissing(std::string_view kind, std::string_view name) {
    const auto [entry, isNew] = missing_.insert(fmt::format("{} {}", kind, name));
    if (isNew) error(fmt::format("missing {}", *entry));
}

}  // namespace tilepop
