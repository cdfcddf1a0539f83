/*
 * Watches follow an owner's token; once it has expired, new watches are dead too.
 */
#include "engine/lifetime.hpp"

namespace tilepop {

Watch Owner::watch() const {
    if (!token_ && !expired_) token_ = std::make_shared<char>();
    return Watch{token_};
}

void Owner::expire() {
    expired_ = true;
    token_.reset();
}

}  // namespace tilepop
