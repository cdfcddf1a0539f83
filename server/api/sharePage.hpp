#pragma once

#include "server/base/form.hpp"
#include "server/base/page.hpp"

namespace tilepop::server {

/// The page behind a shared result: `e` is the episode, `l` the level and `r` the share of players beaten.
Page sharePage(const Form& query);

}  // namespace tilepop::server
