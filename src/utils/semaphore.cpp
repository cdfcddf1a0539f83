/*
 * Stops the count at 0, so surplus decrements do not eat into later `inc` calls.
 */
#include "utils/semaphore.hpp"

#include <algorithm>

namespace tilepop {

void Semaphore::dec(int amount) {
    svalue_ = std::max(svalue_ - amount, 0);
    if (svalue_ == 0) call(callback_);
}

}  // namespace tilepop
