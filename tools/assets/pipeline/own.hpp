#pragma once

#include <memory>

namespace tilepop::assets {

/// Takes charge of an object of a C library, given the function that releases it.
template <class Thing, class Release>
std::unique_ptr<Thing, Release> own(Thing* thing, Release release) {
    return {thing, release};
}

}  // namespace tilepop::assets
