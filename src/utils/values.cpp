/*
 * Turns a number into text of up to 14 significant digits: 2.0 gives "2".
 */
#include "utils/values.hpp"

#include <fmt/core.h>

namespace tilepop {

Printable::Printable(double number) : text_{fmt::format("{:.14g}", number)}, given_{true} {}

}  // namespace tilepop
